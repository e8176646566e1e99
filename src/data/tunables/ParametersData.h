#pragma once

#include "content/parameters/ParametersBaseData.h"
#include "data/progression/RequirementsCollection.h"
#include "data/tunables/InfluencerLevelFormulaParameters.h"
#include "data/tunables/RecommendedStyleData.h"
#include "game/closet/records/FilterElementData.h"

#include <optional>

namespace Quorvel::Game {

class AdParametersData;
class DuelRewardsData;
class HelpOverlayData;
class LocalNotificationParameters;
class RatePopupTrigger;
class TagCoefficients;
class VotingRewardsData;

/// The game's tunables, from Config/parameters or the server's copy of it. Only the parameters store writes them.
///
/// What the file lacks is empty or has its default, so an absent requirement holds and no record is null, except where
/// a comment says so. Tables keyed by a level are read with CollectionUtility::GetLowestKeyOverThreshold.
class ParametersData : public ParametersBaseData
{
public:
    using Strings = std::vector<std::string>;
    using LevelTable = OrderedDictionary<int, int>;
    template <class T>
    using ByName = OrderedDictionary<std::string, T>;

    ParametersData();
    bool Decode(IDecoder& coder) override;

    /// Seconds in the background after which a resume reloads the game.
    int BackgroundReloadTime;
    std::shared_ptr<LocalNotificationParameters> NotificationParameters;

    /// The game's store page: a format that takes the application's identifier.
    std::string RateURLAndroid;
    ResourceCollection RateReward;
    std::vector<std::shared_ptr<RatePopupTrigger>> RateTriggers;

    // The shop.
    Strings ClothesCategories;
    /// Its tabs, in display order.
    Strings ClothesShopCategories;
    /// From a tab to the clothes categories under it.
    ByName<Strings> ShopCategoryMapping;
    Strings StyleShopCategories;
    Strings UnfilterableShopCategories;
    ByName<Strings> ClothesShopFilterCategories;
    std::vector<FilterElementData> ClothesShopFilters;
    ByName<Strings> SubcategoriesForCategories;
    Strings DisplayableClothesStyles;
    bool SortClothesById;
    bool SortClothesUnlockedFirst;
    bool IgnoreClothesLevelLock;
    bool IgnoreHideInShop;
    int GemsToCashExchangeRate;
    /// By clothes category, for items without a price.
    ByName<int> ResetUnwornFallbackCost;

    // The closet.
    Strings BaseSlotRequirements;
    std::string BaseSlotRequirementsPopupText;
    Strings UnremovableCategories;
    /// The default outfit.
    std::vector<int> ShopLook;
    /// What the default outfit keeps of the last submitted one.
    Strings SavedCategories;
    bool SaveHairColor;
    std::string ClosetShopDescription;
    std::string ClosetShopTitle;
    int ClosetBackground;

    /// The one in fashion when the tunables were loaded.
    std::string RecommendedStyle;
    std::vector<RecommendedStyleData> RecommendedStyles;
    float RecommendedStylePriceMultiplier;

    // Null for a topic without help.
    std::shared_ptr<HelpOverlayData> ThemeRewardsHelp;
    std::shared_ptr<HelpOverlayData> ClosetHelp;
    std::shared_ptr<HelpOverlayData> TicketHelp;
    std::shared_ptr<HelpOverlayData> DailyBonusHelp;
    std::shared_ptr<HelpOverlayData> CareerHelp;
    std::shared_ptr<HelpOverlayData> RunwayHelp;
    std::shared_ptr<HelpOverlayData> GachaHelp;
    std::shared_ptr<HelpOverlayData> CollectionsHelp;
    /// Tutorials run only on a screen whose width over height is below this.
    float TutorialAspectRatioThreshold;

    /// Seconds a point.
    int StaminaRechargeInterval;
    LevelTable MaxStaminaThresholds;

    // Duels.
    std::shared_ptr<TagCoefficients> DuelTagCoefficients;
    int DuelMultiplier;
    /// By clothes category.
    ByName<int> DuelItemValueMapping;
    int DuelRandomRange;
    int SavedDuelOutcomes;
    std::shared_ptr<DuelRewardsData> DuelRewards;

    // By star status level, the points that earn the full score.
    LevelTable DuelMaxBasePointsForScoring;
    LevelTable DuelMaxRecommendedPointsForScoring;
    LevelTable DuelMaxUnwornPointsForScoring;
    LevelTable VotingMaxRecommendedPointsForScoring;
    LevelTable VotingMaxUnwornPointsForScoring;
    LevelTable MiniVotingMaxRecommendedPointsForScoring;
    LevelTable MiniVotingMaxUnwornPointsForScoring;

    // Alone of all, these keep their values when a later file lacks them.
    double DuelRecommendedPointsCoefficient = 0;
    double VotingRecommendedPointsCoefficient = 0;
    double MiniVotingRecommendedPointsCoefficient = 0;
    double DuelRecommendedMaxScore = 0;
    double VotingRecommendedMaxScore = 0;
    double MiniVotingRecommendedMaxScore = 0;
    double DuelUnwornPointsCoefficient = 0;
    double VotingUnwornPointsCoefficient = 0;
    double MiniVotingUnwornPointsCoefficient = 0;
    double DuelUnwornMaxScore = 0;
    double VotingUnwornMaxScore = 0;
    double MiniVotingUnwornMaxScore = 0;
    double DuelMaxBaseScore = 0;
    double VotingMaxBaseScore = 0;
    double MiniVotingMaxBaseScore = 0;

    // Voting. Durations are seconds.
    /// The votes of one round, which pays the tickets below.
    int VotingRewardInterval;
    int VotingRewardTicketAmount;
    int TicketBoostDuration;
    std::shared_ptr<VotingRewardsData> VotingRewards;
    std::shared_ptr<VotingRewardsData> MiniVotingRewards;
    std::vector<int> UniversalFallbackBots;
    int DefaultVoteScoreMultiplier;
    /// "mean", "stdDev", "votingMax" and "coeff".
    ByName<float> MiniVotingBaseScoring;
    float MiniVotingMinScore;
    float VotingMinScore;
    bool VotingLeaderboardsEnabled;
    bool ShouldShowLeaderboardsPopup;
    int TierDeactivationPeriod;
    int RefreshTimeForSocialCache;

    // Levels.
    InfluencerLevelFormulaParameters InfluencerLevelFormula;
    int MaxInfluencerLevel;
    /// The shop locks these clothes until their level.
    OrderedDictionary<int, ResourceCollection> InfluencerLevelRewards;
    /// Follower rewards grow by this factor with each level.
    float FollowersLevelMantissa;
    /// The item values above which an item is of "midTier" and of "highTier".
    ByName<int> TierValueThresholds;

    // Unlocks.
    RequirementsCollection CareerTabUnlockRequirement;
    RequirementsCollection FollowersNoticeRequirement;
    /// Without one, daily rewards stay locked.
    std::optional<RequirementsCollection> DailyRewardsRequirement;
    RequirementsCollection CollectionsRequirement;
    RequirementsCollection SocialRequirementsCollection;

    // The store.
    std::shared_ptr<AdParametersData> AdParameters;
    /// By "gem", "cash", "stamina" and "ticket".
    ByName<ResourceCollection> AdRewards;
    /// By currency, then by country or "MEAN".
    ByName<ByName<double>> Taxes;

    // Daily rewards.
    bool UseDynamicallyGeneratedDailyRewards;
    std::vector<ResourceCollection> FreeDailyRewardsTemplate;
    std::vector<ResourceCollection> PremiumDailyRewardsTemplate;
    std::vector<ResourceCollection> FillerDailyRewardsPool;
    std::vector<int> FreeDailyRewardsClothesPool;
    std::vector<int> PremiumDailyRewardsClothesPool;

private:
    void DecodeAll(IDecoder& coder);
    void DecodeCloset(IDecoder& coder);
    void DecodeHelp(IDecoder& coder);
    void DecodeScoring(IDecoder& coder);
    void DecodeVoting(IDecoder& coder);
    void DecodeProgression(IDecoder& coder);
    void DecodeStoreAndServices(IDecoder& coder);
};

} // namespace Quorvel::Game
