#pragma once

#include "app/IGameSystem.h"
#include "core/containers/OrderedDictionary.h"
#include "data/player/ResourceCollection.h"
#include "data/progression/ChallengeRequirement.h"
#include "game/voting/ContestCache.h"
#include "game/voting/records/LeaderboardData.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Routine.h"

#include <random>

namespace Quorvel::Game {

class DuelBotProfile;
class QGSVotingNode;
class VotingEventState;
class VotingLeaderboards;
class VotingState;

/// What a look earns on top of its votes.
struct VotingBonus
{
    double UnwornScore = 0;
    double RecommendedScore = 0;
    int UnwornPoints = 0;
    int RecommendedPoints = 0;

    float Total() const { return static_cast<float>(UnwornScore + RecommendedScore); }
};

/// The runway and the career's mini votes: what is on offer, voting for tickets, submissions and leaderboards. Its
/// events are in records/VotingEvents.h.
class VotingController : public Object, public IGameSystem
{
public:
    using Challenge = std::shared_ptr<VotingChallengeProfile>;
    using Challenges = std::vector<Challenge>;
    using Tiers = std::vector<std::shared_ptr<VotingTierProfile>>;

    explicit VotingController(GameSystemProvider& systems);
    ~VotingController() override;

    void Begin() override;
    void End() override;
    void Reconnect() override;

    /// Of the current save: ask again instead of keeping it.
    VotingState& GetVotingState() const;

    // Challenges to vote on.

    /// The first is voted on next.
    const Challenges& GetOngoingVotingChallenges() const { return _activeVotingChallenges; }
    /// Null when there is nothing to vote on.
    Challenge GetStartingVotingChallenge();
    /// Shuffled: those that the calendar alone says are open to votes.
    Challenges GetOfflineVotingChallenges() const;

    // Tiers. A start time is that of the challenge's slot.

    /// It is open, about to open, or holds a submission.
    bool IsTierOngoing(const VotingTierProfile& tier) const;
    /// The ongoing tiers.
    Tiers GetSortedOngoingSubmissionEvents() const;
    /// Three-way: the higher priority first, then the shorter slot.
    static int TierOrderComparer(const VotingTierProfile& first, const VotingTierProfile& second);
    bool GetSubmittedChallengeForTier(const VotingTierProfile& tier, Challenge& challenge, double& startTime) const;
    /// The submitted one, else the current one, else the last. Null for a tier without any.
    void GetDisplayableChallengeForTier(const VotingTierProfile& tier, Challenge& challenge, double& startTime) const;
    static double GetChallengeStartTimeForSpecificTime(const VotingTierProfile& tier, double time);
    /// When the all-year tiers next change; 0 until that is known.
    double NextTierTimerThreshold() const { return _nextTierTimerThreshold; }

    // Requirements.

    /// Null for a text that no challenge asks for.
    const ChallengeRequirement* TryGetChallengeRequirement(const std::string& text) const;
    /// None for null.
    ChallengeRequirement::List GetRequirementDataForChallenge(const VotingChallengeProfile* challenge) const;
    std::string GetChallengeRequirementsAnalyticsCategories(const VotingChallengeProfile& challenge) const;
    /// The challenge's requirements that the clothes meet.
    ChallengeRequirement::List
    MatchClothesToChallengeRequirements(const VotingChallengeProfile& challenge,
                                        const std::vector<std::shared_ptr<ClothesProfile>>& clothes) const;
    bool AreRequirementsSatisfiedForChallenge(const VotingChallengeProfile& challenge, const PlayerLook* look,
                                              ChallengeRequirement::List& requirementsMet) const;

    // Voting. A sequence is StartVoting, VoteForPair until it is done, GiveReward and ClearEventCache.

    void StartVoting(int challengeId);
    /// VotingPairReceivedEvent follows, unless enough are cached or the request fails.
    void FetchUncachedPairsForVoting(int challengeId);
    /// Whether the cache holds a whole sequence.
    bool IsVotingFetchedFor(int challengeId) const;
    /// The first without a vote; else null and -1.
    std::shared_ptr<VotingResult> GetNextVotingPair(int challengeId, int& pairIndex) const;
    bool TryGetVotingPair(int challengeId, int pairIndex, std::shared_ptr<VotingResult>& pair) const;
    /// Votes on the next pair, if there is one. The winner is a username; the duration is the seconds taken.
    void VoteForPair(int challengeId, const std::string& winner, double votingDuration);
    bool IsVotingSequenceDone(int challengeId) const;
    /// Whether the next vote ends the sequence.
    bool IsLastRound(int challengeId) const;
    /// Pays the tickets, and moves on to the next active challenge.
    ResourceCollection GiveReward(int challengeId);
    int GetTicketRewardAmount() const;
    /// Drops the pairs that have been voted on.
    void ClearEventCache(int challengeId);
    void VotingPairReceived(PlayerOutfitData firstOutfit, PlayerOutfitData secondOutfit);
    bool TryGetTwoBotsForChallenge(int challengeId, PlayerOutfitData& firstBot, PlayerOutfitData& secondBot) const;
    static PlayerOutfitData CreateBotData(int challengeId, const DuelBotProfile& botProfile);

    /// Does nothing while a boost runs.
    void ActivateTicketBoost(double startTime);
    /// Takes up a saved boost that has time left.
    void CheckTicketBoost();
    void ActivateExtraTicketOffer();

    bool IsTicketBoostActive = false;
    /// Set by the voting page: a sequence that began boosted pays double even if the boost runs out.
    bool TicketBoostVotingInProgress = false;

    // Submissions.

    /// Opens the challenge's results if they are ready, and otherwise the closet.
    void RunwayChallengeApplied(const Challenge& challenge);
    /// Does nothing until the score is ready.
    void OpenVotingResults(const Challenge& challenge);
    /// False, with nothing changed, when the player cannot pay.
    bool SubmitOutfit(const std::shared_ptr<PlayerLook>& look, bool isMiniVoting, const VotingChallengeProfile& profile,
                      double timeInCloset);
    VotingBonus GetBonusScore(const PlayerLook& look, bool isMiniVoting) const;
    int GetNumberOfUnwornItems(const PlayerLook& look) const;
    void OutfitSubmittedResponse(const std::string& outfitUuid, int challengeId);
    /// Asks for the scores that are due, and again when the next one is.
    void RefreshSubmissions();
    bool IsScoreReady(int challengeId) const;
    bool IsScoreReady(const VotingChallengeProfile& challenge) const { return IsScoreReady(challenge.ProfileId); }
    /// Of the latest submission that has a score, or null.
    Challenge GetMostRecentVotingResultsChallenge() const;

    /// What the closet is dressing for, or null.
    Challenge OngoingSubmission;

    // Scores and rewards. Each call draws afresh.

    double GetMiniVotingScore(int challengeId);
    ResourceCollection GetRewardForScore(const VotingEventState& state) const;
    std::shared_ptr<ClothesProfile> GetRandomUnownedItemForScore(double score, const std::vector<int>& collection,
                                                                 bool isMiniVoting) const;
    /// Gives the reward and erases the submission. Empty when there is none.
    ResourceCollection CollectVotingReward(const VotingChallengeProfile& challenge);

    // Leaderboards, which only the server has.

    /// By challenge: those of the player's own entries that have not been closed yet.
    const OrderedDictionary<int, EventLeaderboard>& UserLeaderboards() const;
    /// The last challenge whose voting has ended, and since when. Without one, when the first will be ready.
    bool GetDisplayableLeaderboardChallengeForTier(const VotingTierProfile* tier, Challenge& challenge,
                                                   int& leaderboardStartTime) const;
    Leaderboard GetLeaderboardDataForTier(int tierId) const;
    bool AreThereLeaderboardsForTier(int tierId) const;
    /// Takes the player's own entry, if there is one.
    void LeaderboardResultsAcknowledged(int challengeId, const LeaderboardData* playerData);
    void LeaderboardResultsClosed(int challengeId);
    void LeaderboardEntryShown(int challengeId, int position, const std::string& username,
                               const std::string& placement);
    /// Any answer raises VotingLeaderboardUserFullDataReceivedEvent.
    void GetVotingLeaderboardUserFullData(const std::string& username, const std::string& uuid, int challengeId);

private:
    friend class QGSVotingNode;

    Challenge FindChallenge(int challengeId) const;
    void CacheRequirements();
    bool IsOpenToVotes(const VotingChallengeProfile& challenge) const;
    void VotingChallengesReceived(Challenges challenges);
    void ScheduleChallengeSwitchedEvent();
    int SequenceLength() const;
    bool IsMiniVoting(int challengeId) const;
    /// Puts the floor under the score and the caps on the bonuses. Returns the score before that.
    double ApplyScore(VotingEventState& submission, double voteShare);
    void UpdateRunwayRewardThresholds();

    GameSystemProvider& _systems;
    const std::unique_ptr<QGSVotingNode> _node;
    const std::unique_ptr<VotingLeaderboards> _leaderboards;
    std::unordered_map<std::string, ChallengeRequirement> _requirements;
    Challenges _activeVotingChallenges;
    ContestCache _ongoingContest;
    std::mt19937_64 _random;
    double _nextTierTimerThreshold = 0;
    RoutineHandle _switchTimer;
    RoutineHandle _submissionsCheck;
};

} // namespace Quorvel::Game
