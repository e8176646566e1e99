/*
 * Shows a subtheme that has a mini vote: its rewards and requirements, a suggested look, and the
 * state of the player's submission. Initialize loads the challenge and subscribes to the voting
 * events, which lead back to UpdateTimeDependencies whenever this challenge's score or
 * acknowledgement arrives. That method picks between no submission, votes still being counted and
 * results ready, and while counting it starts a tick each second for UpdateCountdown. Cells are
 * reused, so timers, tweens and subscriptions of the previous subtheme are dropped first.
 */
#include "game/voting/screens/VotingSubthemeCell.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/log/GameLog.h"
#include "core/time/GameTime.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/character/CharacterCache.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {

void VotingSubthemeCell::Describe(Type<VotingSubthemeCell>& type)
{
    using Self = VotingSubthemeCell;
    type.Base<SubthemeCell>()
        .Field("votingTimeBadge", &Self::_votingTimeBadge)
        .Field("votingTimeLabel", &Self::_votingTimeLabel)
        .Field("votingCompletedBadge", &Self::_votingCompletedBadge)
        .Field("votingInProgressButton", &Self::_votingInProgressButton)
        .Field("applyButtonIcon", &Self::_applyButtonIcon)
        .Field("characterImage", &Self::_characterImage)
        .Method("OnApplyButton", &Self::OnApplyButton)
        .Event("OnMiniVotingSubmissionSelectedTriggered", &Self::OnMiniVotingSubmissionSelectedTriggered);
}

void VotingSubthemeCell::Initialize(BaseMenuView* view, const CellData& data)
{
    SubthemeCell::Initialize(view, data);
    // Removes the subscriptions of an earlier Initialize, which would otherwise pile up on a
    // reused cell.
    UnsubscribeFromAllGameEvents();
    if (!SetupInfo())
        return;
    // Fetched before the calls below, which all depend on it. It can be null, so the methods that
    // read it check first.
    _challengeProfile =
        Systems().GetProfileManager().GetProfile<VotingChallengeProfile>(SubthemeProfile()->VotingChallengeId);
    SetupRewards();
    UpdateRequirementContainer(Systems().GetVotingController().GetRequirementDataForChallenge(_challengeProfile.get()));
    UpdateTimeDependencies();
    ShowSuggestedLook();
    SubscribeToGameEvent(&VotingSubthemeCell::OnScoreReceived);
    SubscribeToGameEvent(&VotingSubthemeCell::OnResultsAcknowledged);
}

void VotingSubthemeCell::OnUnregistered()
{
    SubthemeCell::OnUnregistered();
    // Stops the countdown, which would otherwise go on ticking for a cell no longer in use.
    CancelInvoke();
}

void VotingSubthemeCell::RefreshRewards()
{
    SetupRewards();
}

void VotingSubthemeCell::ShowSuggestedLook()
{
    // A fade still running for the previous subtheme would bring the image back while the new look
    // is on its way.
    Tweens::Kill(*_characterImage);
    _characterImage->SetAlpha(0);
    if (!_challengeProfile)
        return;
    // The challenge is captured by value, so the callback can compare the one asked for with the
    // one the cell shows by then.
    const auto show = [this, challenge = _challengeProfile](CharacterRenderController& render) {
        // The page may have been given to another subtheme meanwhile.
        if (render.TryDisplayIn(challenge == _challengeProfile ? _characterImage.Get() : nullptr))
            Tweens::Fade(*_characterImage, 1, 0.2f);
    };
    Systems().GetCharacterCache().GetRenderedLook(_challengeProfile->SuggestedLook, CharacterRenderScope::BodySmall,
                                                  {this, show});
}

void VotingSubthemeCell::UpdateTimeDependencies()
{
    const VotingController& voting = Systems().GetVotingController();
    const VotingState& state = voting.GetVotingState();
    // A missing challenge counts as not submitted.
    const auto* submission = _challengeProfile ? state.VotingSubmissions.Find(_challengeProfile->ProfileId) : nullptr;
    // At most one of ready and counting is true, and both are false without a submission.
    const bool ready = submission && voting.IsScoreReady(*_challengeProfile);
    const bool counting = submission && !ready;

    // The countdown is started again below only if the votes are still being counted.
    CancelInvoke();
    // Undoes the lock that OnApplyButton sets on a press.
    _applyButton->SetInteractable(true);
    _applyButtonIcon->SetActive(ready);
    _votingInProgressButton->GetNode().SetActive(counting);
    _votingTimeBadge->SetActive(counting);
    _votingCompletedBadge->SetActive(ready);

    if (!submission) {
        const DuelController& duels = Systems().GetDuelController();
        SetupButtons();
        // The replay badge marks a subtheme that is completed while its collection is not yet
        // finished.
        _replayBadge->SetActive(duels.IsSubthemeCompleted(*SubthemeProfile()) &&
                                !duels.IsCollectionInSubthemeFinished(*SubthemeProfile()));
        return;
    }
    _replayBadge->SetActive(false);
    _lockedButton->GetNode().SetActive(false);
    _applyButton->GetNode().SetActive(ready);
    _applyButtonLabel->SetText(GetLocalizationManager()->GetStringForKey("Common.ResultsButton"));
    if (counting) {
        // A start of 5000 and a duration of 3600 give an end of 8600; at 5000.5 the label shows
        // 3600 seconds, rounded up from 3599.5.
        _votingEndTime = static_cast<double>((*submission)->StartTime + _challengeProfile->GetDuration(state));
        // Scheduled before the direct call below, which fills the label without waiting a second.
        // If the end has already passed, that call cancels the timer, so the order must stay.
        InvokeRepeating({this, &VotingSubthemeCell::UpdateCountdown}, 1, 1);
        UpdateCountdown();
    }
}

void VotingSubthemeCell::UpdateCountdown()
{
    const int remaining = CeilToInt(_votingEndTime - GameTime::Current());
    if (remaining > 0) {
        _votingTimeLabel->SetText(GetLocalizationManager()->ToLetteredTimeString(remaining, true));
        return;
    }
    // Time is up, but only the badges change here. The results button appears when the score
    // arrives and OnScoreReceived calls UpdateTimeDependencies.
    CancelInvoke();
    _votingTimeBadge->SetActive(false);
    _votingCompletedBadge->SetActive(true);
}

void VotingSubthemeCell::OnScoreReceived(const VotingScoreReceivedEvent& event)
{
    // The event is raised for any challenge; those of other cells are ignored.
    if (_challengeProfile && event.ProfileId == _challengeProfile->ProfileId)
        UpdateTimeDependencies();
}

void VotingSubthemeCell::OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event)
{
    if (!_challengeProfile || event.ChallengeId != _challengeProfile->ProfileId)
        return;
    // The submission's state may differ once the results are acknowledged, so the buttons and
    // badges are worked out again, and the rewards with them.
    UpdateTimeDependencies();
    RefreshRewards();
}

void VotingSubthemeCell::OnApplyButton()
{
    // Blocks a second press until UpdateTimeDependencies makes the button interactive again.
    _applyButton->SetInteractable(false);
    if (_challengeProfile)
        OnMiniVotingSubmissionSelectedTriggered(ThemeProfile(), SubthemeProfile(), _challengeProfile);
    else
        GameLog::Warning("Voting challenge missing!");
    SendAnalytics();
}

} // namespace Quorvel::Game
