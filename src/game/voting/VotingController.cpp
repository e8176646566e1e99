/*
 * Starts and stops the voting system, caches the parsed challenge requirements and answers
 * questions about leaderboards. Begin looks the active challenges up again by id, asks the node
 * for the current ones and sets off the leaderboard requests and timers that End cancels;
 * Reconnect repeats a part of this. Requirement checks go from a challenge's texts to parsed
 * requirements, and from there to those that the clothes meet. Leaderboard calls are passed on to
 * VotingLeaderboards, which in turn asks this controller for the voting state and the tiers.
 */
#include "game/voting/VotingController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/time/Scheduler.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "game/voting/QGSVotingNode.h"
#include "game/voting/VotingLeaderboards.h"
#include "host/base/Random.h"

namespace Quorvel::Game {

// Members are built in the order of their declaration, so _node has to stay declared before
// _leaderboards, which is given a reference to it.
VotingController::VotingController(GameSystemProvider& systems)
    : _systems(systems), _node(std::make_unique<QGSVotingNode>(*this, systems)),
      _leaderboards(std::make_unique<VotingLeaderboards>(*this, *_node, systems)), _random(Random::Bits())
{
}

// Defaulted here because the header only declares the types that the two unique_ptr members have
// to delete.
VotingController::~VotingController() = default;

void VotingController::Begin()
{
    // A reload has replaced the profiles.
    for (Challenge& challenge : _activeVotingChallenges)
        challenge = FindChallenge(challenge->ProfileId);
    // A challenge without a profile any more has become null. Dropping it also keeps the loop
    // above from dereferencing null at the next Begin.
    std::erase(_activeVotingChallenges, nullptr);

    CacheRequirements();
    _node->GetVotingChallenges();
    RefreshSubmissions();
    _leaderboards->RequestLeaderboards();
    UpdateRunwayRewardThresholds();
    CheckTicketBoost();
    ScheduleChallengeSwitchedEvent();
}

void VotingController::End()
{
    Scheduler::UnscheduleRoutine(_switchTimer);
    Scheduler::UnscheduleRoutine(_submissionsCheck);
    _leaderboards->End();
}

void VotingController::Reconnect()
{
    _node->GetVotingChallenges();
    RefreshSubmissions();
    CheckTicketBoost();
}

VotingState& VotingController::GetVotingState() const
{
    return _systems.GetGameState().Voting();
}

VotingController::Challenge VotingController::FindChallenge(int challengeId) const
{
    return _systems.GetProfileManager().GetProfile<VotingChallengeProfile>(challengeId);
}

// A text that several challenges share is parsed once, since try_emplace builds the value just for
// a new key. Clearing the map destroys the requirements that TryGetChallengeRequirement has handed
// out, so such a pointer must not be kept past the next Begin.
void VotingController::CacheRequirements()
{
    _requirements.clear();
    for (const Challenge& challenge : _systems.GetProfileManager().GetAllProfiles<VotingChallengeProfile>())
        for (const std::string& text : challenge->Requirements)
            _requirements.try_emplace(text, _systems, text);
}

const ChallengeRequirement* VotingController::TryGetChallengeRequirement(const std::string& text) const
{
    const auto found = _requirements.find(text);
    return found == _requirements.end() ? nullptr : &found->second;
}

ChallengeRequirement::List
VotingController::GetRequirementDataForChallenge(const VotingChallengeProfile* challenge) const
{
    // Parses the texts afresh instead of reading _requirements, so it does not depend on
    // CacheRequirements having run.
    return challenge ? ChallengeRequirement::ParseAll(_systems, challenge->Requirements) : ChallengeRequirement::List();
}

std::string VotingController::GetChallengeRequirementsAnalyticsCategories(const VotingChallengeProfile& challenge) const
{
    return AnalyticsUtility::GetRequirementCategories(challenge, _systems);
}

ChallengeRequirement::List
VotingController::MatchClothesToChallengeRequirements(const VotingChallengeProfile& challenge,
                                                      const ClothesList& clothes) const
{
    return ChallengeRequirement::MetBy(GetRequirementDataForChallenge(&challenge), clothes);
}

// Overwrites requirementsMet whatever the answer: if a look meets two of three requirements, it
// holds those two and the result is false. A null look counts as wearing nothing, and a challenge
// without requirements is satisfied even by that.
bool VotingController::AreRequirementsSatisfiedForChallenge(const VotingChallengeProfile& challenge,
                                                            const PlayerLook* look,
                                                            ChallengeRequirement::List& requirementsMet) const
{
    const ClothesList worn =
        look ? _systems.GetProfileManager().GetProfiles<ClothesProfile>(look->Clothes) : ClothesList();
    requirementsMet = MatchClothesToChallengeRequirements(challenge, worn);
    return std::ranges::all_of(
        GetRequirementDataForChallenge(&challenge),
        [&](const ChallengeRequirement& requirement) { return std::ranges::count(requirementsMet, requirement) > 0; });
}

const OrderedDictionary<int, EventLeaderboard>& VotingController::UserLeaderboards() const
{
    return _leaderboards->Participated();
}

// Writes both outputs even when it returns false. The challenge is then null, and the time is when
// the tier's first leaderboard will show, or 0 if the tier is null or has no challenge to display.
bool VotingController::GetDisplayableLeaderboardChallengeForTier(const VotingTierProfile* tier, Challenge& challenge,
                                                                 int& leaderboardStartTime) const
{
    const VotingLeaderboards::ShownEvent shown =
        tier ? _leaderboards->ShownFor(*tier) : VotingLeaderboards::ShownEvent();
    challenge = shown.Challenge;
    leaderboardStartTime = shown.ShownFrom;
    return challenge != nullptr;
}

// Empty for an unknown tier, for one that shows no event yet and for one whose leaderboard has not
// arrived, so AreThereLeaderboardsForTier does not tell these apart.
Leaderboard VotingController::GetLeaderboardDataForTier(int tierId) const
{
    const auto tier = _systems.GetProfileManager().GetProfile<VotingTierProfile>(tierId);
    const Challenge challenge = tier ? _leaderboards->ShownFor(*tier).Challenge : nullptr;
    return challenge ? _leaderboards->GetLeaderboardDataForChallenge(challenge->ProfileId) : Leaderboard();
}

bool VotingController::AreThereLeaderboardsForTier(int tierId) const
{
    return !GetLeaderboardDataForTier(tierId).empty();
}

void VotingController::LeaderboardResultsAcknowledged(int challengeId, const LeaderboardData* playerData)
{
    _leaderboards->LeaderboardResultsAcknowledged(challengeId, playerData);
}

void VotingController::LeaderboardResultsClosed(int challengeId)
{
    _leaderboards->OnLeaderboardResultsClosed(challengeId);
}

void VotingController::LeaderboardEntryShown(int challengeId, int position, const std::string& username,
                                             const std::string& placement)
{
    if (const Challenge challenge = FindChallenge(challengeId))
        _node->LeaderboardEntryShown(*challenge, position, username, placement);
}

void VotingController::GetVotingLeaderboardUserFullData(const std::string& username, const std::string& uuid,
                                                        int challengeId)
{
    _leaderboards->GetFullDataForUser(username, uuid, challengeId);
}

} // namespace Quorvel::Game
