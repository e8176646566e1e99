/*
 * Follows a submitted look from payment to collected reward. SubmitOutfit stores a record under
 * the challenge's id in VotingSubmissions, and RefreshSubmissions asks _node for the score once
 * the challenge's duration has passed. A VotingScore above 0 marks a record as scored, which opens
 * the results. CollectVotingReward then pays out, removes the record and lets the tier's timer be
 * set anew.
 */
#include "game/voting/VotingController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/time/GameTime.h"
#include "core/time/Scheduler.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileUtility.h"
#include "game/voting/QGSVotingNode.h"
#include "game/voting/VotingLog.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/ResultsPopupMenu.h"
#include "game/voting/screens/VotingMode.h"
#include "host/base/Numbers.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void VotingController::RunwayChallengeApplied(const Challenge& challenge)
{
    // A challenge that already has a score leads to its results instead of a new submission.
    if (IsScoreReady(*challenge))
        return OpenVotingResults(challenge);
    OngoingSubmission = challenge;
    _systems.GetUI().GetMenuManager().OpenPage<ShopMenu>()->SetMode<ShopMenu::VotingMode>();
}

void VotingController::OpenVotingResults(const Challenge& challenge)
{
    // Checked here as well, so a call before the score is in opens nothing.
    if (IsScoreReady(*challenge))
        _systems.GetUI().GetMenuManager().OpenMenu<ResultsPopupMenu>()->Setup(*challenge);
}

// Returns whether the cost could be paid. If not, no record is made and nothing is sent.
bool VotingController::SubmitOutfit(const std::shared_ptr<PlayerLook>& look, bool isMiniVoting,
                                    const VotingChallengeProfile& profile, double timeInCloset)
{
    GameState& state = _systems.GetGameState();
    const bool isPaid = state.Player().Take(profile.Cost);
    if (isPaid) {
        // The bonus and the unworn count further down must be taken before SetAsWorn, which
        // changes what they measure.
        const VotingBonus bonus = GetBonusScore(*look, isMiniVoting);
        const auto submission = std::make_shared<VotingEventState>();
        submission->ChallengeId = profile.ProfileId;
        submission->StartTime = ToInt64(GameTime::Current());
        submission->Look = look;
        submission->UnwornBonus = static_cast<float>(bonus.UnwornScore);
        submission->RecommendedBonus = static_cast<float>(bonus.RecommendedScore);
        submission->UnwornPoints = bonus.UnwornPoints;
        submission->RecommendedPoints = bonus.RecommendedPoints;
        submission->NumUnwornItems = GetNumberOfUnwornItems(*look);
        // One record is kept per challenge, so another submission to the same one replaces the
        // earlier record.
        state.Voting().VotingSubmissions[profile.ProfileId] = submission;

        state.Inventory().SetAsWorn(*look);
        state.Player().SetLastSubmittedPlayerLook(look);
        if (IsMiniVoting(profile.ProfileId))
            state.Voting().IncrementMiniVotingSubmissions();
        else
            state.Voting().IncrementRunwaySubmissions();
        _node->SubmitOutfit(*submission, profile, timeInCloset);
    }
    // Sets the timer again, because the new submission may be the next one due.
    RefreshSubmissions();
    return isPaid;
}

void VotingController::OutfitSubmittedResponse(const std::string& outfitUuid, int challengeId)
{
    // The record may be gone by the time the answer arrives; the id is then dropped.
    if (const auto submission = GetVotingState().VotingSubmissions.GetOrDefault(challengeId))
        submission->OutfitUuid = outfitUuid;
}

// Requests the scores that are due and sets one timer for the earliest of the others. With a start
// of 1000 and a duration of 300, a score is requested from 1300 on. If another is due at 1500, a
// refresh at 1200 sets the timer to 1300, and the refresh at 1300 sets it to 1500.
void VotingController::RefreshSubmissions()
{
    Scheduler::UnscheduleRoutine(_submissionsCheck);

    std::optional<double> nextDue;
    for (const auto& [id, submission] : GetVotingState().VotingSubmissions) {
        // Scored records stay in the map until they are collected, so they must be skipped here.
        if (submission->VotingScore > 0)
            continue;
        const Challenge challenge = FindChallenge(id);
        if (!challenge) {
            // The record stays: later content may bring the challenge back.
            VotingLog.W("Skipping the submission to the unknown challenge {0}.", id);
            continue;
        }
        const double due = static_cast<double>(submission->StartTime) + challenge->GetDuration(GetVotingState());
        if (GameTime::Current() >= due)
            _node->GetVotingScore(id);
        else
            nextDue = std::min(due, nextDue.value_or(due));
    }
    if (nextDue)
        _submissionsCheck = Scheduler::ScheduleAt({this, &VotingController::RefreshSubmissions}, *nextDue);
}

bool VotingController::IsScoreReady(int challengeId) const
{
    const auto submission = GetVotingState().VotingSubmissions.GetOrDefault(challengeId);
    return submission && submission->VotingScore > 0;
}

VotingController::Challenge VotingController::GetMostRecentVotingResultsChallenge() const
{
    const VotingEventState* latest = nullptr;
    // Recent means submitted last, not scored last. Records without a score are left out, and of
    // equal start times the first one met stays.
    for (const auto& [id, submission] : GetVotingState().VotingSubmissions)
        if (submission->VotingScore > 0 && (!latest || submission->StartTime > latest->StartTime))
            latest = submission.get();
    return latest ? FindChallenge(latest->ChallengeId) : nullptr;
}

// A second call for the same submission finds no record and returns an empty reward, so nothing is
// paid twice.
ResourceCollection VotingController::CollectVotingReward(const VotingChallengeProfile& challenge)
{
    VotingState& state = GetVotingState();
    const std::shared_ptr<VotingEventState> submission = state.VotingSubmissions.GetOrDefault(challenge.ProfileId);
    if (!submission) {
        VotingLog.E("Challenge {0} has no submission to collect.", challenge.ProfileId);
        return {};
    }

    // Computed once, so that what is given, reported and returned is the same reward.
    const ResourceCollection reward = GetRewardForScore(*submission);
    _systems.GetGameState().Give(reward);
    // The local shared pointer keeps the record alive after its removal, since the node still
    // needs it below.
    state.VotingSubmissions.Remove(challenge.ProfileId);
    // A challenge can be finished repeatedly but is listed only once.
    if (std::ranges::count(state.FinishedVotingChallenges, challenge.ProfileId) == 0)
        state.FinishedVotingChallenges.push_back(challenge.ProfileId);
    _node->CollectVotingReward(*submission, challenge, reward);
    // The tier now shows its current challenge, whose slot has an end to announce.
    ScheduleChallengeSwitchedEvent();
    return reward;
}

bool VotingController::IsMiniVoting(int challengeId) const
{
    return ProfileUtility::IsMiniVoting(_systems.GetProfileLinker(), challengeId);
}

} // namespace Quorvel::Game
