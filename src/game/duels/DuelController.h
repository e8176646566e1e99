#pragma once

#include "app/IGameSystem.h"
#include "core/containers/OrderedDictionary.h"
#include "data/profiles/ClothesProfile.h"
#include "data/progression/ChallengeRequirement.h"
#include "game/duels/records/Duel.h"

#include <set>

namespace Quorvel::Game {

class DuelState;
class ParametersData;
class ThemeSetProfile;
class VotingChallengeProfile;

/// The career: what is finished and unlocked, how looks score, and the life of the duel in progress.
class DuelController final : public Object, public IGameSystem
{
public:
    using ThemeSets = std::vector<std::shared_ptr<ThemeSetProfile>>;
    using Rounds = std::vector<DuelRoundOutcome>;

    struct CollectionProgress
    {
        int Owned = 0;
        int Total = 0;
    };

    explicit DuelController(GameSystemProvider& systems);
    ~DuelController() override;

    void Begin() override;
    void End() override;
    bool IsValid() const override { return _isValid; }

    // One duel, in the order of its steps. From AddLookToActiveDuel on they throw when none is in progress.

    /// Replaces any duel in progress, and starts looking for an opponent: AvailableDuelsUpdated always follows.
    void StartNewDuel(std::shared_ptr<DuelThemeProfile> theme, std::shared_ptr<DuelSubthemeProfile> subtheme,
                      std::shared_ptr<DuelChallengeProfile> challenge);
    void AddLookToActiveDuel(std::shared_ptr<PlayerLook> look);
    /// Null when none has arrived yet. It stays in line until a duel against it is settled.
    std::shared_ptr<DuelOpponentState> GetNextOpponentForChallenge(const DuelChallengeProfile& challenge) const;
    /// Tells the server, after which the duel must be played out.
    void AddOpponentToActiveDuel(std::shared_ptr<DuelOpponentState> opponent);
    Rounds AddOutcomeToActiveDuel();
    /// Pays, records the progress and ends the duel. Returns what it paid.
    ResourceCollection ApplyOutcomeForActiveDuel();
    /// The player is back at the home page: a duel that has no opponent yet is dropped.
    void OnDuelLoopStart();
    void ClearActiveDuel();

    // What an outfit must include

    /// Null for a text that no duel challenge has.
    const ChallengeRequirement* TryGetChallengeRequirement(const std::string& text) const;
    /// Empty for no challenge.
    ChallengeRequirement::List GetRequirementDataForChallenge(const DuelChallengeProfile* challenge) const;
    bool AreRequirementsSatisfiedForChallenge(const DuelChallengeProfile& challenge, const PlayerLook* look,
                                              ChallengeRequirement::List& met) const;

    // Scoring. Each round's base points have a random part, drawn anew in every call.

    /// By tag, the primary ones first. A challenge without tags gets one round with an empty tag, so that it can be
    /// won.
    OrderedDictionary<std::string, ScoringStruct> CalculatePointsForLook(const PlayerLook& look,
                                                                         const DuelChallengeProfile& challenge) const;
    ScoringStruct GetRoundPoints(const ClothesList& items, std::string_view tag, bool isMainTag) const;
    /// The opponent's bonuses go by what the player has worn.
    Rounds GetFullOutcome(const PlayerLook& playerLook, const PlayerLook& opponentLook,
                          const DuelChallengeProfile& challenge) const;
    double GetBaseScoreFromPoints(int points) const;
    double GetUnwornScoreFromPoints(int points) const;

    // Progress. An id without a profile is not completed.

    int GetCompletedChallengesInSubtheme(int subthemeId) const;
    void IncrementSubthemeProgress(int subthemeId);
    bool IsSubthemeCompleted(const DuelSubthemeProfile& subtheme) const;
    bool IsSubthemeCompleted(int subthemeId) const;
    bool IsThemeCompleted(const DuelThemeProfile& theme) const;
    bool IsThemeCompleted(int themeId) const;
    bool IsSetComplete(const ThemeSetProfile& set) const;
    /// Earns its star, once.
    void CompleteTheme(int themeId);
    /// Pays its reward and queues its popup, once.
    void CompleteThemeSet(const ThemeSetProfile& set);
    /// The result of a vote was collected; a mini vote's is a step in the career.
    void VotingEnded(const VotingChallengeProfile& votingChallenge);

    int GetCompletedSubthemes(const DuelThemeProfile& theme) const;
    float GetThemeProgressNormalized(int themeId) const;
    /// Its completed themes.
    int GetThemeSetProgress(const ThemeSetProfile& set) const;
    int GetNumberOfItemsInThemeCollection(const DuelThemeProfile& theme) const;
    int GetNumberOfOwnedItemsInThemeCollection(const DuelThemeProfile& theme) const;
    CollectionProgress GetThemeSetCollectionProgress(const ThemeSetProfile& set) const;
    bool IsCollectionInSubthemeFinished(const DuelSubthemeProfile& subtheme) const;
    /// Both its one-time coins and its one-time gems.
    bool AreResourcesCollected(int subthemeId) const;
    /// The subthemes with at least one won duel, and not the wins.
    int GetNumberOfDuelsWon() const;
    int GetNumberOfMiniVoteResults() const;
    /// Writes that count to DuelState's DuelsWon.
    void RefreshDuelsWon();

    // Finding the way

    bool IsSubthemeUnlocked(const DuelThemeProfile& theme, const DuelSubthemeProfile& subtheme) const;
    /// Its first; null when it has none.
    std::shared_ptr<DuelChallengeProfile> GetChallengeInSubtheme(const DuelSubthemeProfile& subtheme) const;
    /// A completed theme goes round its subthemes. 0 for a theme without any.
    int GetIDOfNextSubthemeForTheme(const DuelThemeProfile& theme) const;
    int GetIDOfNextSubthemeForTheme(int themeId) const;
    std::shared_ptr<ThemeSetProfile> GetContainingSet(const DuelThemeProfile& theme) const;

    /// Completed, then unlocked, then locked, each by id. A copy, which a later rebuild leaves alone.
    ThemeSets GetOrderedThemeSets(bool updateOrdering);
    ThemeSets GetUnlockedThemeSets();
    /// The one to go on with; null when there are no sets.
    std::shared_ptr<ThemeSetProfile> GetDefaultSet();
    /// Rebuilds the order, and reports the sets that have unlocked since the last time.
    void UpdateThemeSets();
    /// Reports a theme that shows unlocked after it has shown locked.
    void CheckIfThemeGotUnlocked(const DuelThemeProfile& theme, bool locked, const ThemeSetProfile& set);

private:
    class QGSDuelNode;

    DuelState& State() const;
    const ProfileManager& Profiles() const;
    const ParametersData& Tunables() const;
    Duel& ActiveDuel() const;

    void LoadDuelData();
    void SaveDuelData() const;
    void DuelsReceived(int challengeId, bool loadBots);
    void LoadBotForChallenge(int challengeId);
    void SendDuelRoundEvent(const Duel& duel) const;

    int ItemValue(const ClothesProfile& item) const;
    double ScoreFromPoints(int points, const OrderedDictionary<int, int>& maxPointsByLevel, double maxScore) const;
    ResourceCollection GetResourcesForScore(int score, bool didWin);
    void LimitResourceRewards(ResourceCollection& rewards, int subthemeId);
    std::shared_ptr<ClothesProfile> GetRandomUnownedItemForScore(int score) const;

    void ActiveDuelWon();
    void CompleteIfFinished(const DuelThemeProfile& theme);
    void GiveSetCompletedReward(const ThemeSetProfile& set);
    CollectionProgress GetThemeCollectionProgress(const DuelThemeProfile& theme) const;
    void CheckNewlyUnlockedThemeSets(const std::vector<int>& oldLocked, const std::vector<int>& newLocked);
    void ReportThemeUnlocked(const DuelThemeProfile& theme, const ThemeSetProfile& set) const;

    GameSystemProvider& _systems;
    const std::unique_ptr<QGSDuelNode> _qgsNode;
    bool _isValid = false;
    ThemeSets _orderedThemeSets;
    std::vector<int> _lockedThemeSetIds;
    std::set<int> _lockedThemeIds;
    OrderedDictionary<std::string, ChallengeRequirement> _requirementCache;
    OrderedDictionary<int, int> _subthemesForCompletedThemes;
};

} // namespace Quorvel::Game
