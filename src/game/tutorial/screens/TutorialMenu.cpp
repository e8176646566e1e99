/*
 * Walks through the steps of a tutorial profile and publishes the current one as a property.
 * Continue reports the step being left, picks the next and initializes it; setting CurrentStep
 * then hands it on, and ActivateStep runs it later. A rerun starts behind the last checkpoint, may
 * skip steps, and can hold back one step until its condition is met. Running out of steps leads to
 * Done, which records completion and closes the menu.
 */
#include "game/tutorial/screens/TutorialMenu.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/progression/RequirementListener.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void TutorialMenu::Describe(Type<TutorialMenu>& type)
{
    type.Base<BaseTutorialMenu>()
        .Property("CurrentStep", &TutorialMenu::CurrentStep)
        .Property("FocusedUIElements", &TutorialMenu::FocusedUIElements)
        .Property("FocusedImages", &TutorialMenu::FocusedImages)
        .Property("FocusedCharacters", &TutorialMenu::FocusedCharacters)
        .Property("ContentPosition", &TutorialMenu::ContentPosition)
        .Property("ContentBoxSize", &TutorialMenu::ContentBoxSize)
        .Property("ContentBoxAlpha", &TutorialMenu::ContentBoxAlpha)
        .Property("BlockTouchThroughFocusWindows", &TutorialMenu::BlockTouchThroughFocusWindows)
        .Property("FocusOverlayVisible", &TutorialMenu::FocusOverlayVisible)
        .Property("TapToContinueLabel", &TutorialMenu::TapToContinueLabel)
        .Property("TapHandVisible", &TutorialMenu::TapHandVisible)
        .Property("SpriteAddress", &TutorialMenu::SpriteAddress)
        .Property("AnimationAddress", &TutorialMenu::AnimationAddress)
        .Property("AnimationStepCount", &TutorialMenu::AnimationStepCount)
        .Property("AnimationTitles", &TutorialMenu::AnimationTitles)
        .Method("ActivateStep", &TutorialMenu::ActivateStep)
        .Method("TapToContinue", &TutorialMenu::TapToContinue);
}

void TutorialMenu::Start()
{
    // The result is -1 when no checkpoint counts, and at most the step count, so a checkpoint
    // beyond the end of the profile cannot push the index further.
    _rerunFromStepIndex =
        std::clamp(Systems().GetTutorial().LastCheckpointStep(*Profile()), -1, Profile()->StepCount());
    // Continue increments before it reads, so the index is set one short: -1 starts at step 0, and
    // a rerun from checkpoint 2 starts at step 3.
    _currentStepIndex = IsRerun() ? _rerunFromStepIndex : -1;
    Continue();
}

void TutorialMenu::Continue()
{
    // On the first call there is no current step yet, so nothing is reported.
    if (CurrentStep())
        Systems().GetTutorial().UpdateTutorial(Profile(), *CurrentStep(), _currentStepIndex);
    if (++_currentStepIndex >= Profile()->StepCount())
        return Done();

    const std::shared_ptr<TutorialStep> step = Profile()->Steps[_currentStepIndex];
    if (IsRerun() && IsSkippedOnRerun(*step)) {
        step->Skip();
        return Continue();
    }
    // Initialization comes before SetCurrentStep, because publishing the step sets its activation
    // going.
    step->Initialize(*this, Systems());
    // _rerunCondition is not cleared once met, so a later step with a condition of its own does
    // not wait. The lambda keeps the step alive during the wait.
    if (IsRerun() && step->RerunCondition && !_rerunCondition) {
        _rerunCondition = step->RerunCondition;
        _rerunCondition->Listen(Systems(), {this, [this, step] { SetCurrentStep(step); }});
    } else {
        SetCurrentStep(step);
    }
}

bool TutorialMenu::IsSkippedOnRerun(const TutorialStep& step) const
{
    const auto& checkpoints = Profile()->CheckpointCache();
    const auto named = checkpoints.find(step.SkipRerunIfCheckpoint);
    // With the named checkpoint at step 3, a rerun from 3 or later skips the step and one from 2
    // plays it. A name that is not in the cache never skips.
    return named != checkpoints.end() && _rerunFromStepIndex >= named->second;
}

void TutorialMenu::ActivateStep()
{
    // Activation comes some time after the step was set, and the menu may have begun to close by
    // then.
    if (IsClosingOrClosed())
        return;
    // Some steps are done, and replaced, before Run returns.
    const std::shared_ptr<TutorialStep> step = CurrentStep();
    SetTapHandVisible(false);
    // The hand and the prompt are reset before Run, so whatever the step sets while running is not
    // overwritten.
    SetTapToContinueLabel(TapPromptFor(*step));
    step->Run(IsRerun());
}

std::string TutorialMenu::TapPromptFor(const TutorialStep& step) const
{
    // A step's own text wins, even if it does not wait for a tap. Without either, the result is
    // empty, which hides the prompt.
    if (!step.TapToContinueText.empty() || !step.TapToContinue)
        return step.TapToContinueText;
    const bool isLast = _currentStepIndex == Profile()->StepCount() - 1;
    return Localization()->GetStringForKey(isLast ? "HelpOverlayMenu.TapToDismiss" : "DuelMenu.TapToContinue");
}

void TutorialMenu::TapToContinue()
{
    // A tap also ends a step that the player has no other way out of.
    const std::shared_ptr<TutorialStep> step = CurrentStep();
    if (step && step->ReadyForTap() && (step->TapToContinue || step->IsStranded()))
        step->Done();
}

void TutorialMenu::Unfocus()
{
    SetFocusedUIElements({});
    SetFocusedImages({});
}

void TutorialMenu::ForceClose()
{
    CancelStep();
    Done();
}

void TutorialMenu::Done()
{
    Systems().GetTutorial().CompleteTutorial(Profile());
    Close();
}

void TutorialMenu::CancelStep()
{
    // A condition that is still pending could otherwise set a new step after the tutorial has
    // ended.
    if (_rerunCondition)
        _rerunCondition->Cancel();
    if (CurrentStep())
        CurrentStep()->Cancel();
}

} // namespace Quorvel::Game
