/*
 * Carries a step through its run: Initialize gives it the menu and the systems, Run waits out the
 * delay, Execute looks up the buttons and starts to listen, and Done or Cancel takes it all down.
 * The phase guards this: Done returns at once on an idle step, and only an executed one has
 * changes to undo. Derived steps extend Execute, FillUIElements and Restore, while the order of
 * the ending stays here.
 */
#include "game/tutorial/steps/TutorialStep.h"

#include "app/GameSystemProvider.h"
#include "core/codec/Codec.h"
#include "core/time/Scheduler.h"
#include "data/progression/RequirementListener.h"
#include "data/progression/SequentialEventSubscription.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "host/base/TypeName.h"
#include "ui/frame/UIController.h"

namespace Quorvel::Game {

void TutorialCheckpointData::ListFields(auto&& fields, auto& self)
{
    fields("name", self.Name);
}

void TutorialCheckpointData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool TutorialCheckpointData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

bool TutorialStep::IsStranded() const
{
    // The test for an empty list is needed because none_of is true when there are no buttons at
    // all.
    return !ExitEvent && !ProceedOnPress.empty() &&
           std::ranges::none_of(ProceedOnPress, &TutorialOnButtonPressData::IsWithinReach);
}

void TutorialStep::Initialize(TutorialMenu& menu, GameSystemProvider& systems)
{
    _menu = &menu;
    _systems = &systems;
    _phase = Phase::Initialized;
}

TutorialMenu& TutorialStep::Menu() const
{
    return *_menu;
}

void TutorialStep::Run(bool isRerun)
{
    // With Delay 1 and RerunDelay 0.5, a first run waits 1 and a rerun 1.5. A sum of 0 executes
    // within this call, so the step may already be done when Run returns.
    const float delay = Delay + (isRerun ? RerunDelay : 0);
    if (delay != 0)
        _delayedExecute = Scheduler::ScheduleIn({this, &TutorialStep::Execute}, delay);
    else
        Execute();
}

void TutorialStep::Execute()
{
    _phase = Phase::Executed;
    FillUIElements(Systems().GetUI().GetMenuManager());
    for (TutorialOnButtonPressData& button : ProceedOnPress)
        button.AddListener({this, &TutorialStep::Done});
    Menu().SetText(Text);
    if (ExitEvent)
        ExitEvent->Listen({this, &TutorialStep::Done});
    ScheduleTapHand(false);
}

void TutorialStep::FillUIElements(const MenuManager& menus)
{
    for (TutorialOnButtonPressData& button : ProceedOnPress)
        button.Fill(menus);
}

void TutorialStep::Done()
{
    if (_phase == Phase::Idle)
        return;
    // Makes the step idle before the menu goes on, so a second trigger, say a press after the exit
    // event, returns above and doesn't move the menu on twice.
    Cancel();
    Menu().Continue();
}

void TutorialStep::Cancel()
{
    Scheduler::UnscheduleRoutine(_delayedExecute);
    // The phase turns idle before the undoing starts, so a Done or Cancel that comes in meanwhile
    // finds nothing to do. A step still in its delay has only its routine to drop.
    if (std::exchange(_phase, Phase::Idle) != Phase::Executed)
        return;
    Restore();
    HideTapHand();
    if (ExitEvent)
        ExitEvent->Cancel();
    for (TutorialOnButtonPressData& button : ProceedOnPress)
        button.RemoveListener();
}

void TutorialStep::ScheduleTapHand(bool force)
{
    ClearOldTapHandSchedule();
    // ForceTapHand outweighs DontShowTapHand, which counts only against TapToContinue.
    if (force || ForceTapHand || (TapToContinue && !DontShowTapHand))
        _tapHandRoutine = Scheduler::ScheduleIn({this, &TutorialStep::ShowTapHand}, TapHandDelay);
}

void TutorialStep::ShowTapHand()
{
    if (_menu)
        _menu->ToggleTapHand(true);
}

void TutorialStep::HideTapHand()
{
    ClearOldTapHandSchedule();
    if (_menu)
        _menu->ToggleTapHand(false);
}

void TutorialStep::ClearOldTapHandSchedule()
{
    Scheduler::UnscheduleRoutine(_tapHandRoutine);
}

std::string TutorialStep::ToString() const
{
    return Format("<b>[{0}]</b> <i>\"{1}\"</i>", TypeName(typeid(*this)), Name);
}

// Serves both directions: Encode passes a writer and a const step, Decode a reader and a mutable
// one, so a field listed here is saved and loaded under one name.
void TutorialStep::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("name", self.Name);
    fields.IfSet("delay", self.Delay);
    fields.IfSet("exitEvent", self.ExitEvent);
    fields.IfSet("text", self.Text);
    fields.IfSet("proceedOnPress", self.ProceedOnPress);
    fields.IfSet("tapToContinue", self.TapToContinue);
    fields.IfSet("tapToContinueText", self.TapToContinueText);
    fields.IfSet("dontShowTapHand", self.DontShowTapHand);
    fields.IfSet("forceTapHand", self.ForceTapHand);
    fields.If(std::abs(self.TapHandDelay - DefaultTapHandDelay) > 0.0001f, "tapHandDelay", self.TapHandDelay,
              DefaultTapHandDelay);
    fields.If(self.IsCheckpoint(), "checkpoint", self.Checkpoint);
    fields.IfSet("rerunCondition", self.RerunCondition);
    fields.IfSet("rerunDelay", self.RerunDelay);
    fields.IfSet("finisher", self.IsFinishingStep);
    fields.IfSet("skipRerunIfCheckpoint", self.SkipRerunIfCheckpoint);
}

void TutorialStep::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool TutorialStep::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
