/*
 * Fills the game's tunables from a decoder, one key at a time. Construction and Decode both go
 * through DecodeAll, which hands the decoder to one step per area, so the defaults written beside
 * the keys also apply before any content has been read. Plain values are read straight into their
 * members, while many of the nested records go through helpers that replace the old record first.
 * Some values are derived on the way, such as the style recommended at present.
 */
#include "data/tunables/ParametersData.h"

#include "core/codec/Codec.h"
#include "core/time/GameTime.h"
#include "data/DecoderUtility.h"
#include "game/duels/records/DuelRewardsData.h"
#include "game/duels/records/TagCoefficients.h"
#include "game/services/records/LocalNotificationParameters.h"
#include "game/services/records/RatePopupTrigger.h"
#include "game/store/records/AdParametersData.h"
#include "game/tutorial/records/HelpOverlayData.h"
#include "game/voting/records/VotingRewardsData.h"

namespace Quorvel::Game {

namespace {

// The decoder reads into a record that exists. These start afresh, so that nothing stays of an earlier file.

template <class T>
void GetRecord(IDecoder& coder, std::string_view key, T& record)
{
    // Assigns the whole record, so a field that the new content leaves out does not keep its
    // earlier value.
    record = coder.GetOr<T>(key);
}

// For records held by pointer. The member gets a new object even when the key is absent, so it is
// empty then and not null. Whoever still holds the earlier pointer keeps the earlier record
// unchanged.
template <class T>
void GetRecordOrEmpty(IDecoder& coder, std::string_view key, std::shared_ptr<T>& record)
{
    record = std::make_shared<T>();
    coder.Get(key, *record);
}

// Refers to five members of the parameters so that one function can fill the duel, voting and mini
// voting sets. It owns nothing and serves only for the length of the call. All five have the same
// type, so the compiler does not notice when a caller lists them in another order than here.
struct BonusScoring
{
    double& RecommendedPointsCoefficient;
    double& RecommendedMaxScore;
    double& UnwornPointsCoefficient;
    double& UnwornMaxScore;
    double& MaxBaseScore;
};

// Reads one map of named numbers and spreads it over the five members. Without the key all five
// stay as they were; with it all five are written, and a name that the map lacks takes the map's
// default instead of keeping its old number.
void GetBonusScoring(IDecoder& coder, std::string_view key, BonusScoring scoring)
{
    // Read as floats and then widened, so a 0.1 in the content arrives as the float nearest to it
    // and not as the double 0.1.
    ParametersData::ByName<float> values;
    if (!coder.Get(key, values))
        return;
    scoring.RecommendedPointsCoefficient = values.GetOrDefault("recommendedPointsCoefficient");
    scoring.RecommendedMaxScore = values.GetOrDefault("recommendedMaxScore");
    scoring.UnwornPointsCoefficient = values.GetOrDefault("unwornPointsCoefficient");
    scoring.UnwornMaxScore = values.GetOrDefault("unwornMaxScore");
    scoring.MaxBaseScore = values.GetOrDefault("maxBaseScore");
}

} // namespace

// Decodes from a decoder that was given no content. This creates the records held by pointer and
// sets the defaults, so a new object can be used before Decode is called.
ParametersData::ParametersData()
{
    JSONDecoder nothing;
    DecodeAll(nothing);
}

bool ParametersData::Decode(IDecoder& coder)
{
    DecodeAll(coder);
    return true;
}

// Each step looks its keys up by name and writes members that no other step writes, so the steps
// do not depend on their order. A new key belongs in one of them, and is then covered by the
// constructor as well.
void ParametersData::DecodeAll(IDecoder& coder)
{
    DecodeCloset(coder);
    DecodeHelp(coder);
    DecodeScoring(coder);
    DecodeVoting(coder);
    DecodeProgression(coder);
    DecodeStoreAndServices(coder);
}

void ParametersData::DecodeCloset(IDecoder& coder)
{
    coder.Get("clothesCategories", ClothesCategories);
    coder.Get("clothesShopCategories", ClothesShopCategories);
    coder.Get("shopCategoryMapping", ShopCategoryMapping);
    coder.Get("styleShopCategories", StyleShopCategories);
    coder.Get("unfilterableShopCategories", UnfilterableShopCategories);
    coder.Get("clothesShopFilterCategories", ClothesShopFilterCategories);
    coder.Get("clothesShopFilters", ClothesShopFilters);
    coder.Get("subcategoriesForCategories", SubcategoriesForCategories);
    coder.Get("shopDisplayableClothesStyles", DisplayableClothesStyles);
    coder.Get("sortClothesById", SortClothesById);
    coder.Get("sortClothesUnlockedFirst", SortClothesUnlockedFirst);
    coder.Get("ignoreClothesLevelLock", IgnoreClothesLevelLock);
    coder.Get("ignoreHideInShop", IgnoreHideInShop);
    coder.Get("gemsToCashExchangeRate", GemsToCashExchangeRate);
    coder.Get("resetUnwornFallbackCost", ResetUnwornFallbackCost);

    coder.Get("baseSlotRequirements", BaseSlotRequirements);
    coder.Get("baseSlotRequirementsPopupText", BaseSlotRequirementsPopupText);
    coder.Get("unremovableCategories", UnremovableCategories);
    coder.Get("shopLook", ShopLook);
    coder.Get("savedCategories", SavedCategories);
    coder.Get("saveHairColor", SaveHairColor);
    coder.Get("closetShopDescription", ClosetShopDescription);
    coder.Get("closetShopTitle", ClosetShopTitle);
    coder.Get("closetBackground", ClosetBackground);

    coder.Get("recommendedStylePriceMultiplier", RecommendedStylePriceMultiplier);
    coder.Get("recommendedStyles", RecommendedStyles);
    // Needs the list read just above. The first period that contains the present time wins, so
    // where periods overlap their order in the content decides.
    const auto current = std::ranges::find_if(RecommendedStyles, [](const RecommendedStyleData& period) {
        return period.Interval.IsTimestampWithin(GameTime::Current());
    });
    // Settled once, while decoding: when a period begins or ends later, the style stays as it is
    // until the next decode. The single style under its own key is asked for only when no period
    // is running.
    RecommendedStyle = current != RecommendedStyles.end() ? current->Style : coder.GetOr("recommendedStyle", "");
}

void ParametersData::DecodeHelp(IDecoder& coder)
{
    // Each help record is replaced as a whole, so help that is missing from newer content does not
    // linger from older content.
    GetRecord(coder, "themeRewardsHelp", ThemeRewardsHelp);
    GetRecord(coder, "closetHelp", ClosetHelp);
    GetRecord(coder, "ticketHelp", TicketHelp);
    GetRecord(coder, "dailyBonusHelp", DailyBonusHelp);
    GetRecord(coder, "careerHelp", CareerHelp);
    GetRecord(coder, "runwayHelp", RunwayHelp);
    GetRecord(coder, "gachaHelp", GachaHelp);
    GetRecord(coder, "collectionsHelp", CollectionsHelp);
    coder.Get("tutorialAspectRatioThreshold", TutorialAspectRatioThreshold, 0.66f);
}

void ParametersData::DecodeScoring(IDecoder& coder)
{
    GetRecordOrEmpty(coder, "duelTagCoefficients", DuelTagCoefficients);
    coder.Get("duelMultiplier", DuelMultiplier);
    // DrawUnownedPrize looks an item's category up here to find its value, so these numbers also
    // decide which prize tier the item falls into, not just how duels are scored.
    coder.Get("duelItemValueMapping", DuelItemValueMapping);
    coder.Get("duelRandomRange", DuelRandomRange);
    coder.Get("savedDuelOutcomes", SavedDuelOutcomes);
    GetRecordOrEmpty(coder, "duelRewards", DuelRewards);

    coder.Get("duelMaxBasePointsForScoring", DuelMaxBasePointsForScoring);
    coder.Get("duelMaxRecommendedPointsForScoring", DuelMaxRecommendedPointsForScoring);
    coder.Get("duelMaxUnwornPointsForScoring", DuelMaxUnwornPointsForScoring);
    coder.Get("votingMaxRecommendedPointsForScoring", VotingMaxRecommendedPointsForScoring);
    coder.Get("votingMaxUnwornPointsForScoring", VotingMaxUnwornPointsForScoring);
    coder.Get("miniVotingMaxRecommendedPointsForScoring", MiniVotingMaxRecommendedPointsForScoring);
    coder.Get("miniVotingMaxUnwornPointsForScoring", MiniVotingMaxUnwornPointsForScoring);

    // The braces follow the order of BonusScoring's members: recommended coefficient and maximum,
    // unworn coefficient and maximum, then the base maximum.
    GetBonusScoring(coder, "duelBonusScoring",
                    {DuelRecommendedPointsCoefficient, DuelRecommendedMaxScore, DuelUnwornPointsCoefficient,
                     DuelUnwornMaxScore, DuelMaxBaseScore});
    GetBonusScoring(coder, "votingBonusScoring",
                    {VotingRecommendedPointsCoefficient, VotingRecommendedMaxScore, VotingUnwornPointsCoefficient,
                     VotingUnwornMaxScore, VotingMaxBaseScore});
    GetBonusScoring(coder, "miniVotingBonusScoring",
                    {MiniVotingRecommendedPointsCoefficient, MiniVotingRecommendedMaxScore,
                     MiniVotingUnwornPointsCoefficient, MiniVotingUnwornMaxScore, MiniVotingMaxBaseScore});
}

void ParametersData::DecodeVoting(IDecoder& coder)
{
    // The last argument stands in for a missing key, so content without this one gives 5.
    coder.Get("votingRewardInterval", VotingRewardInterval, 5);
    coder.Get("votingRewardTicketAmount", VotingRewardTicketAmount, 2);
    coder.Get("ticketBoostDuration", TicketBoostDuration, 300);
    // Voting and mini voting each get a record of their own, so content for one does not fill in
    // for the other.
    GetRecordOrEmpty(coder, "votingRewards", VotingRewards);
    GetRecordOrEmpty(coder, "miniVotingRewards", MiniVotingRewards);
    coder.Get("universalFallbackBots", UniversalFallbackBots);
    coder.Get("defaultVoteScoreMultiplier", DefaultVoteScoreMultiplier, 1000);
    coder.Get("miniVotingBaseScoring", MiniVotingBaseScoring);
    // Here and on the next line the key says "Overall" and the member does not. The key is what
    // ties a value to its content, so it must stay when a member is renamed.
    coder.Get("miniVotingOverallMinScore", MiniVotingMinScore);
    coder.Get("votingOverallMinScore", VotingMinScore);
    coder.Get("votingLeaderboardsEnabled", VotingLeaderboardsEnabled);
    coder.Get("shouldShowLeaderboardPopup", ShouldShowLeaderboardsPopup);
    coder.Get("tierDeactivationPeriod", TierDeactivationPeriod);
    coder.Get("refreshTimeForSocialCache", RefreshTimeForSocialCache, 28800);
}

void ParametersData::DecodeProgression(IDecoder& coder)
{
    coder.Get("staminaRechargeInterval", StaminaRechargeInterval, 300);
    coder.Get("maxStaminaThresholds", MaxStaminaThresholds);

    GetRecord(coder, "influencerLevelFormula", InfluencerLevelFormula);
    coder.Get("maxInfluencerLevel", MaxInfluencerLevel, 75);
    // The result replaces the whole map, so levels that only an earlier decode knew are gone.
    InfluencerLevelRewards = DecoderUtility::GetDictIntObject<ResourceCollection>(coder, "influencerLevelRewards");
    coder.Get("followersLevelMantissa", FollowersLevelMantissa);
    // Prize draws look up "highTier" and "midTier" here and put a value in a tier only when it is
    // above that threshold. The low tier takes the rest and needs no entry.
    coder.Get("tierValueThresholds", TierValueThresholds);

    GetRecord(coder, "careerTabUnlockRequirement", CareerTabUnlockRequirement);
    GetRecord(coder, "followersNoticeRequirement", FollowersNoticeRequirement);
    coder.Get("dailyRewardsRequirement", DailyRewardsRequirement);
    GetRecord(coder, "collectionsRequirement", CollectionsRequirement);
    GetRecord(coder, "socialRequirement", SocialRequirementsCollection);

    coder.Get("useDynamicallyGeneratedDailyRewards", UseDynamicallyGeneratedDailyRewards);
    coder.Get("freeDailyRewardsTemplate", FreeDailyRewardsTemplate);
    coder.Get("premiumDailyRewardsTemplate", PremiumDailyRewardsTemplate);
    coder.Get("fillerDailyRewardsPool", FillerDailyRewardsPool);
    coder.Get("freeDailyRewardClothesPool", FreeDailyRewardsClothesPool);
    coder.Get("premiumDailyRewardClothesPool", PremiumDailyRewardsClothesPool);
}

void ParametersData::DecodeStoreAndServices(IDecoder& coder)
{
    // Never null after construction, whether or not the content has the key; the same goes for the
    // notification parameters below.
    GetRecordOrEmpty(coder, "ads", AdParameters);
    coder.Get("adRewards", AdRewards);
    coder.Get("taxesGoogle", Taxes);

    coder.Get("backgroundReloadTime", BackgroundReloadTime, 180);
    GetRecordOrEmpty(coder, "notificationParameters", NotificationParameters);
    coder.Get("rateURLAndroid", RateURLAndroid);
    // Replaced as a whole like the other records, so a reward that new content no longer mentions
    // is not still given from the old one.
    GetRecord(coder, "rateReward", RateReward);
    coder.Get("rateTriggers", RateTriggers);
}

} // namespace Quorvel::Game
