/*
 * Plays a duel's scoring as timed steps, one ProceedRound call for each. A scoring step starts
 * both sides' points filling, and the end of the opponent's fill leads to ScheduleNextRound, which
 * books the next step or frees the next button to ask for it. The animator's event adds the
 * round's sound and, in the bonus round, the closing music. Once _resultsRequested is set, by the
 * last step or by a skip, ProceedRound does nothing more. Set the outcome, the verdict and the
 * automation flag before Initialize, since that may start the clock.
 */
#include "game/duels/screens/DuelView.h"

#include "app/audio/SoundParameters.h"
#include "core/time/Scheduler.h"
#include "core/utility/StringUtility.h"
#include "game/duels/screens/DuelMenuView.h"
#include "game/duels/screens/DuelScoreSide.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/motion/AnimationEventListener.h"

namespace Quorvel::Game {

namespace {

constexpr float FadeDuration = 0.25f;

/// Fades out what the label shows, if anything, and the new text in.
void CrossFade(Label& label, const std::string& text)
{
    // A label with text takes 0.5 seconds, 0.25 out and 0.25 in. An empty one skips the first half
    // and starts at alpha 0, so that its new text doesn't pop up at full strength.
    const Sequence change;
    if (label.Text().empty())
        label.SetAlpha(0);
    else
        change.Append(Tweens::Fade(label, 0, FadeDuration));
    // The swap waits in a callback until the old text has faded out. The text is captured by value
    // because CrossFade may have returned by then.
    change.AppendCallback({&label, [&label, text] { label.SetText(text); }})
        .Append(Tweens::Fade(label, 1, FadeDuration))
        .SetTarget(label);
}

} // namespace

void DuelView::Describe(Type<DuelView>& type)
{
    using Self = DuelView;
    type.Base<DuelBaseSubview>()
        .Field("userSide", &Self::_userSide)
        .Field("opponentSide", &Self::_opponentSide)
        .Field("infoBlock", &Self::_infoBlock)
        .Field("subtitleLabel", &Self::_subtitleLabel)
        .Field("resultLabel", &Self::_resultLabel)
        .Field("nextButton", &Self::_nextButton)
        .Field("skipButton", &Self::_skipButton)
        .Field("roundScoreAnimator", &Self::_roundScoreAnimator)
        .Field("roundScoreListener", &Self::_roundScoreListener)
        .Field("countingVolume", &Self::_countingVolume)
        .Field("chargingVolume", &Self::_chargingVolume)
        .Field("miniWinVolume", &Self::_miniWinVolume)
        .Field("miniLossVolume", &Self::_miniLossVolume)
        .Field("winVolume", &Self::_winVolume)
        .Field("lossVolume", &Self::_lossVolume)
        .Field("firstDelay", &Self::_firstDelay)
        .Field("roundDelay", &Self::_roundDelay)
        .Field("roundFillDuration", &Self::_roundFillDuration)
        .Method("OnNextButton", &Self::OnNextButton)
        .Method("OnSkipButton", &Self::OnSkipButton);
}

// An automated show hides the next button, as the scheduler calls ProceedRound in its place.
void DuelView::SetIsAutomated(bool isAutomated)
{
    _isAutomated = isAutomated;
    _nextButton->SetActive(!isAutomated);
}

void DuelView::Initialize()
{
    DuelBaseSubview::Initialize();
    _userSide->Reset();
    _opponentSide->Reset();
    _resultLabel->SetText("");
    _subtitleLabel->SetText(Text("DuelMenu.Showtime"));
    // Removing each handler before adding it leaves one subscription even if Initialize runs
    // again. A second one would play the sounds twice.
    for (const auto handler : {&DuelView::PlayRoundScoreSFX, &DuelView::OnLastRound}) {
        _roundScoreListener->OnEventTriggered -= {this, handler};
        _roundScoreListener->OnEventTriggered += {this, handler};
    }
    // Without automation nothing is booked here, and the first step waits for the next button.
    if (_isAutomated)
        Scheduler::ScheduleIn({this, &DuelView::ProceedRound}, _firstDelay);
    _parentView->DuelStarted();
}

void DuelView::ProceedRound()
{
    // The first test drops a step that was booked before a skip. The second ignores presses while
    // points are still filling; booked steps don't need it, since ScheduleNextRound clears the
    // flag before it books one.
    if (_resultsRequested || (!_isAutomated && _nextStepDisabled))
        return;

    // With three tags, steps 0 to 2 show the tags, 3 the bonus, 4 the verdict, and 5 asks for the
    // results. An empty outcome asks for them at the first step.
    const size_t step = _step++;
    if (_outcome.empty() || step > _outcome.size() + BONUS_ROUNDS)
        RequestResults();
    else if (step < _outcome.size())
        ShowTagRound(_outcome[step]);
    else if (step == _outcome.size())
        ShowBonusRound();
    else
        ShowResult();
}

void DuelView::ScheduleNextRound()
{
    _nextStepDisabled = false;
    if (_isAutomated)
        Scheduler::ScheduleIn({this, &DuelView::ProceedRound}, _roundDelay);
}

void DuelView::ShowTagRound(const DuelRoundOutcome& round)
{
    Tweens::Fade(*_infoBlock, 0, FadeDuration);
    // An untagged round gets an empty string rather than a lookup of the bare key prefix.
    const std::string tag = round.Tag.empty() ? "" : Text("Clothes.Tag." + StringUtility::ToLower(round.Tag));
    ScoreRound(tag, ToInt(round.UserPoints.Base), ToInt(round.OpponentPoints.Base));
}

void DuelView::ShowBonusRound()
{
    SetChallengeName(StringUtility::ToUpper(Text("Common.Bonus")));
    CrossFade(*_subtitleLabel, StringUtility::ToUpper(Text("Common.Unworn")));
    // The block was faded out by the tag rounds. Its delay equals the fade-out in CrossFade, so it
    // reappears with the new subtitle and not the old one.
    Tweens::Fade(*_infoBlock, 1, FadeDuration).SetDelay(FadeDuration);
    // The unworn points are read from the first entry alone. ProceedRound doesn't come here with
    // an empty outcome, so front() is valid.
    ScoreRound("", ToInt(_outcome.front().UserPoints.Unworn), ToInt(_outcome.front().OpponentPoints.Unworn));
}

void DuelView::ScoreRound(const std::string& tag, int userPoints, int opponentPoints)
{
    // A tie also sets _userWonRound, so _isScoreEqual has to be tested first: 40 to 40 gives
    // "EqualScore", not "UserWon". Both flags are set before the trigger because PlayRoundScoreSFX
    // reads them when the animation raises its event.
    _userWonRound = userPoints >= opponentPoints;
    _isScoreEqual = userPoints == opponentPoints;
    _roundScoreAnimator->SetTrigger(_isScoreEqual ? "EqualScore" : _userWonRound ? "UserWon" : "OpponentWon");
    PlaySFX(SoundParameters::PVPCounting, _countingVolume);
    PlaySFX(SoundParameters::PVPCharging, _chargingVolume);

    _nextStepDisabled = true;
    _userSide->SetTag(tag);
    _opponentSide->SetTag(tag);
    _userSide->AddRoundPoints(userPoints, _roundFillDuration);
    // Both fills get the same duration, so one callback, on the opponent's, stands for the end of
    // both.
    _opponentSide->AddRoundPoints(opponentPoints, _roundFillDuration).OnComplete({this, &DuelView::ScheduleNextRound});
}

// By the verdict and not by the totals on show, which leave out the bonus for the recommended style.
void DuelView::ShowResult()
{
    constexpr Color LoserTint{0.51f, 0.51f, 0.51f, 1};
    constexpr float TintDuration = 0.5f;

    _skipButton->GetNode().SetActive(false);
    _userSide->HideRound();
    _opponentSide->HideRound();
    Tweens::Fade(*_infoBlock, 0, FadeDuration);

    CrossFade(*_resultLabel, Text(_userWonDuel ? "DuelMenu.Victory" : "DuelMenu.Loss"));
    (_userWonDuel ? _userSide : _opponentSide)->ShowAsWinner();
    Tweens::Tint(*(_userWonDuel ? Opponent() : User()).Body, LoserTint, TintDuration);
    // No points fill in this step, so it books its own successor, the step that requests the
    // results.
    ScheduleNextRound();
}

void DuelView::OnSkipButton()
{
    _skipButton->SetInteractable(false);
    _userSide->HideRound();
    _opponentSide->HideRound();
    // _resultsRequested, set just after this, keeps OnLastRound from starting the closing sounds
    // again.
    PlayLastRoundSFX(true);
    RequestResults();
}

void DuelView::RequestResults()
{
    _resultsRequested = true;
    _parentView->DuelScoringFinished();
}

void DuelView::PlayRoundScoreSFX()
{
    // A tie has no sound of its own.
    if (_isScoreEqual || _resultsRequested)
        return;
    if (_userWonRound)
        PlaySFX(SoundParameters::PVPMiniWin, _miniWinVolume);
    else
        PlaySFX(SoundParameters::PVPMiniLoss, _miniLossVolume);
}

void DuelView::OnLastRound()
{
    // _step has already moved past the round on show: with three tags it is 4 while the bonus
    // round, step 3, plays.
    if (_step == _outcome.size() + BONUS_ROUNDS && !_resultsRequested)
        PlayLastRoundSFX(false);
}

void DuelView::PlayLastRoundSFX(bool scoringSkipped)
{
    constexpr float WinDelay = 1.37f, LossDelay = 1.19f;
    constexpr float MusicDelay = 4.36f, MusicFadeIn = 0.55f;

    // After a full show the sound waits for the rest of the round's animation; after a skip it
    // plays at once.
    if (_userWonDuel)
        PlaySFX(SoundParameters::PVPWin, _winVolume, scoringSkipped ? 0 : WinDelay);
    else
        PlaySFX(SoundParameters::PVPLoss, _lossVolume, scoringSkipped ? 0 : LossDelay);

    const float musicFadeOut = scoringSkipped ? 1.5f : 2.83f;
    _parentView->OnPlayMusicClipTriggered(SoundParameters::MainMusicClip(), true, true, true, MusicFadeIn, true,
                                          musicFadeOut, MusicDelay);
}

void DuelView::PlaySFX(const std::string& clipName, float volume, float delay) const
{
    _parentView->OnPlaySFXTriggered(clipName, volume, delay);
}

} // namespace Quorvel::Game
