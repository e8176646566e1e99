#pragma once

#include "game/tutorial/steps/TutorialUIElementData.h"
#include "host/base/Routine.h"

namespace Quorvel::Game {

class GameSystemProvider;
class RequirementListener;
class SequentialEventSubscription;
class TutorialMenu;

/// Marks a step after which an interrupted tutorial goes on.
struct TutorialCheckpointData : IMultiSerializable
{
    std::string Name;

    bool IsValid() const { return !Name.empty(); }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// One step of a tutorial. It ends on a tap, a press of one of its buttons or its exit event. It belongs to its profile
/// and can run any number of times; nothing that a run sets up outlasts that run.
class TutorialStep : public Object, public IMultiSerializable, public ForceClassField
{
public:
    static constexpr float DefaultTapHandDelay = 2;

    std::string Name;
    float Delay = 0;
    std::shared_ptr<SequentialEventSubscription> ExitEvent;
    std::string Text;
    std::vector<TutorialOnButtonPressData> ProceedOnPress;
    bool TapToContinue = false;
    std::string TapToContinueText;
    bool DontShowTapHand = false;
    bool ForceTapHand = false;
    float TapHandDelay = DefaultTapHandDelay;
    TutorialCheckpointData Checkpoint;
    /// Leaving it completes the tutorial, although later steps still run.
    bool IsFinishingStep = false;

    // For a tutorial that goes on from a checkpoint.
    std::shared_ptr<RequirementListener> RerunCondition;
    float RerunDelay = 0;
    std::string SkipRerunIfCheckpoint;

    bool IsCheckpoint() const { return Checkpoint.IsValid(); }
    /// From the end of its delay until it is done.
    bool ReadyForTap() const { return _phase == Phase::Executed; }
    /// It waits for nothing but a press, and its buttons are all missing, covered or off the screen.
    bool IsStranded() const;

    void Initialize(TutorialMenu& menu, GameSystemProvider& systems);
    /// Executes it after its delay.
    void Run(bool isRerun);
    /// Ends the run and has the menu go on. Only the first call counts.
    void Done();
    /// Ends the run, at any stage, and leaves it at that.
    void Cancel();
    /// In place of a run.
    void Skip() { Cancel(); }

    /// Without force, only for a step that asks for the hand.
    void ScheduleTapHand(bool force);
    void HideTapHand();

    std::string ToString() const;
    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

protected:
    /// An override calls this first.
    virtual void Execute();
    virtual void FillUIElements(const MenuManager& menus);
    /// Undoes what an override of Execute did.
    virtual void Restore() {}

    TutorialMenu& Menu() const;
    GameSystemProvider& Systems() const { return *_systems; }

private:
    enum class Phase
    {
        Idle,
        Initialized,
        Executed
    };

    static void ListFields(auto&& fields, auto& self);

    void ShowTapHand();
    void ClearOldTapHandSchedule();

    Phase _phase = Phase::Idle;
    Handle<TutorialMenu> _menu;
    GameSystemProvider* _systems = nullptr;
    RoutineHandle _delayedExecute;
    RoutineHandle _tapHandRoutine;
};

} // namespace Quorvel::Game
