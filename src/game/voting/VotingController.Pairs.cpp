/*
 * Keeps a stock of outfit pairs to vote on and turns finished runs of votes into tickets. The
 * shortfall of pairs is requested through _node, received pairs go into _ongoingContest, and
 * VoteForPair marks the next one there and reports it. VotingProgress holds the votes per
 * challenge: it starts at 0, is compared with SequenceLength, and is removed when GiveReward pays.
 * Bots can stand in for players, and a timed boost or an extra offer raises the ticket amount.
 */
#include "game/voting/VotingController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "core/utility/CollectionUtility.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/voting/QGSVotingNode.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

constexpr int BoostFactor = 2;
constexpr int ExtraTickets = 2;
/// The votes that a bot's record is made of.
constexpr float BotVotes = 10;

} // namespace

// Setting the count to 0 also discards a sequence that was left halfway.
void VotingController::StartVoting(int challengeId)
{
    GetVotingState().VotingProgress[challengeId] = 0;
    _node->StartVoting(challengeId);
}

void VotingController::FetchUncachedPairsForVoting(int challengeId)
{
    // Only the shortfall is requested: with a sequence of 10 and 4 unvoted pairs left, the
    // argument is 6. The check keeps it from being 0 or negative.
    if (!IsVotingFetchedFor(challengeId))
        _node->RequestVotingPairs(challengeId,
                                  SequenceLength() - _ongoingContest.GetRemainingUnvotedCount(challengeId));
}

bool VotingController::IsVotingFetchedFor(int challengeId) const
{
    return _ongoingContest.GetRemainingUnvotedCount(challengeId) >= SequenceLength();
}

std::shared_ptr<VotingResult> VotingController::GetNextVotingPair(int challengeId, int& pairIndex) const
{
    return _ongoingContest.GetNextForEvent(challengeId, pairIndex);
}

bool VotingController::TryGetVotingPair(int challengeId, int pairIndex, std::shared_ptr<VotingResult>& pair) const
{
    return _ongoingContest.TryGetPairForEvent(challengeId, pairIndex, pair);
}

void VotingController::VotingPairReceived(PlayerOutfitData firstOutfit, PlayerOutfitData secondOutfit)
{
    _ongoingContest.Add({std::move(firstOutfit), std::move(secondOutfit)});
}

void VotingController::ClearEventCache(int challengeId)
{
    _ongoingContest.RemoveVoted(challengeId);
}

void VotingController::VoteForPair(int challengeId, const std::string& winner, double votingDuration)
{
    int index = 0;
    const std::shared_ptr<VotingResult> pair = GetNextVotingPair(challengeId, index);
    if (!pair)
        return;
    pair->Winner = winner;
    // A winner that isn't the first player's Username counts as a win for the second. The node
    // gets the winner's Uuid first, then the loser's.
    const bool firstWon = pair->FirstPlayer.Username == winner;
    const std::string& first = pair->FirstPlayer.Uuid;
    const std::string& second = pair->SecondPlayer.Uuid;
    _node->VoteForPair(challengeId, firstWon ? first : second, firstWon ? second : first, firstWon, votingDuration);
}

int VotingController::SequenceLength() const
{
    // The lower bound of 1 matters because IsVotingSequenceDone divides by this value.
    return std::max(1, _systems.GetParametersData().VotingRewardInterval);
}

bool VotingController::IsVotingSequenceDone(int challengeId) const
{
    const int votes = GetVotingState().VotingProgress.GetOrDefault(challengeId);
    // Without the first test, 0 votes would count as a finished sequence. With a length of 5, the
    // result is true at 5 and 10 votes, but not at 0 or 7.
    return votes > 0 && votes % SequenceLength() == 0;
}

bool VotingController::IsLastRound(int challengeId) const
{
    const int votes = GetVotingState().VotingProgress.GetOrDefault(challengeId);
    return votes > 0 && votes == SequenceLength() - 1;
}

// The boost and the extra offer don't add up; the boost takes precedence. With 3 tickets set, a
// boosted vote pays 6, the extra offer pays 5, and otherwise it is 3.
int VotingController::GetTicketRewardAmount() const
{
    const int tickets = _systems.GetParametersData().VotingRewardTicketAmount;
    if (TicketBoostVotingInProgress)
        return BoostFactor * tickets;
    return GetVotingState().ExtraTicketActive() ? tickets + ExtraTickets : tickets;
}

ResourceCollection VotingController::GiveReward(int challengeId)
{
    const ResourceCollection reward({.Tickets = GetTicketRewardAmount()});
    // An amount of 0 raises no event, but the progress is still cleared and the next challenge
    // still moves up.
    if (!reward.IsEmpty()) {
        _systems.GetGameState().Give(reward);
        EventQueue::CallEvent(VotingRewardsReceived(this));
    }
    GetVotingState().VotingProgress.Remove(challengeId);

    // The challenge at the front goes to the back, so [A, B, C] becomes [B, C, A]. An empty list
    // has no second position to rotate to, hence the check.
    if (_activeVotingChallenges.empty())
        VotingLog.W("No challenge to vote on after {0}.", challengeId);
    else
        std::ranges::rotate(_activeVotingChallenges, _activeVotingChallenges.begin() + 1);
    return reward;
}

// Leaves both outputs untouched when it returns false, which happens if even the fallbacks don't
// make up two bots.
bool VotingController::TryGetTwoBotsForChallenge(int challengeId, PlayerOutfitData& firstBot,
                                                 PlayerOutfitData& secondBot) const
{
    const ProfileManager& profiles = _systems.GetProfileManager();
    auto bots = profiles.GetProfiles<DuelBotProfile>(
        [challengeId](const DuelBotProfile& bot) { return std::ranges::count(bot.Challenges, challengeId) > 0; });
    // More than two candidates are shuffled for variety, and exactly two are taken as they come.
    if (bots.size() > 2) {
        CollectionUtility::Shuffle(bots);
    } else if (bots.size() < 2) {
        auto fallbacks = profiles.GetProfiles<DuelBotProfile>(_systems.GetParametersData().UniversalFallbackBots);
        // A bot must not run against itself.
        if (!bots.empty())
            std::erase(fallbacks, bots.front());
        // The fallbacks are shuffled before they are appended, so a bot that belongs to the
        // challenge keeps the first place.
        CollectionUtility::Shuffle(fallbacks);
        CollectionUtility::ExtendInPlace(bots, fallbacks);
    }
    if (bots.size() < 2)
        return false;
    firstBot = CreateBotData(challengeId, *bots[0]);
    secondBot = CreateBotData(challengeId, *bots[1]);
    return true;
}

PlayerOutfitData VotingController::CreateBotData(int challengeId, const DuelBotProfile& botProfile)
{
    // A strength of 70 gives 7 votes for and 3 against. A strength outside 1 to 100 counts as
    // unrated and gives 5 to 5.
    const bool isRated = botProfile.Strength > 0 && botProfile.Strength <= 100;
    const float votesWon = isRated ? static_cast<float>(botProfile.Strength) / 100 * BotVotes : BotVotes / 2;

    PlayerOutfitData bot;
    // The name has to be in Username as well, since VoteForPair recognizes the winner by it.
    bot.Username = bot.PlayerName = botProfile.Name;
    bot.Look = botProfile.Look;
    bot.ChallengeId = challengeId;
    bot.For = RoundToInt(votesWon);
    bot.Against = RoundToInt(BotVotes - votesWon);
    return bot;
}

void VotingController::ActivateTicketBoost(double startTime)
{
    // A call during a boost changes nothing, so it neither prolongs the boost nor moves its stored
    // start.
    if (IsTicketBoostActive)
        return;
    GetVotingState().LastTicketBoostStart = startTime;
    IsTicketBoostActive = true;
    Scheduler::ScheduleAt({this, [this] { IsTicketBoostActive = false; }},
                          startTime + _systems.GetParametersData().TicketBoostDuration);
}

// Resumes a boost from its stored start, so it gets only the time it has left. With a start of
// 1000 and a duration of 300, a check at 1200 turns it on until 1300, and one at 1300 does
// nothing.
void VotingController::CheckTicketBoost()
{
    const double start = GetVotingState().LastTicketBoostStart;
    if (GameTime::Current() < start + _systems.GetParametersData().TicketBoostDuration)
        ActivateTicketBoost(start);
}

void VotingController::ActivateExtraTicketOffer()
{
    GetVotingState().SetExtraTicketActive(true);
    EventQueue::CallEvent(ExtraTicketOfferActivated(this));
}

} // namespace Quorvel::Game
