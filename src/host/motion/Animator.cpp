/*
 * Ties a component to the AnimatorRun that holds its parameters and playback. Showing the animator
 * lists it with one global runner and starts the run; the runner then advances it at the Motion
 * stage until it is hidden or gone. Queries and parameter changes go straight to the run, which
 * Run() makes on demand, so they work before the animator is first shown.
 */
#include "host/motion/Animator.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/Type.h"
#include "host/motion/AnimatorRun.h"
#include "host/motion/TweenState.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"

#include <algorithm>

namespace Quorvel::Host {

// Moves the shown animators, after the tweens.
class AnimatorRunner final : public Object
{
public:
    AnimatorRunner()
    {
        Global<TweenRunner>();
        Engine::At(Stage::Motion) += {this, &AnimatorRunner::Advance};
    }

    void Add(Animator& animator)
    {
        // The flag outlives a hide and show within one frame, so the animator does not get a
        // second entry and move twice as fast.
        if (!std::exchange(animator._listed, true))
            _animators.emplace_back(&animator);
    }

private:
    void Advance()
    {
        // By index: one that a call shows starts in this same frame.
        for (std::size_t i = 0; i < _animators.size(); ++i)
            if (Animator* animator = _animators[i].Get(); animator && animator->IsActiveAndEnabled())
                Guarded([animator] { animator->Advance(); });

        // Clearing the flag here lets the next OnShown() list the animator again.
        std::erase_if(_animators, [](const Handle<Animator>& animator) {
            return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
        });
    }

    std::vector<Handle<Animator>> _animators;
};

void Animator::Describe(Type<Animator>& type)
{
    type.Base<Component>()
        .Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    // The old run must land its tracks before it is dropped. The next Run() builds one for the new
    // controller, with default parameters.
    OnHidden();
    _controller = std::move(controller);
    _run.reset();
    if (IsActiveAndEnabled())
        OnShown();
}

bool Animator::HasParameter(std::string_view name) const
{
    return _controller && (_controller->Defaults.contains(name) || _controller->HasTrigger(name));
}

int Animator::GetInt(std::string_view name) const
{
    return Run()->GetParameter(name);
}

void Animator::SetInt(std::string_view name, int value)
{
    Run()->SetParameter(name, value);
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    return Run()->IsTriggerSet(name);
}

void Animator::SetTrigger(std::string_view name)
{
    Run()->SetTrigger(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    Run()->ResetTrigger(name);
}

std::string_view Animator::CurrentState(std::string_view layer) const
{
    return Run()->CurrentState(layer);
}

void Animator::OnShown()
{
    Global<AnimatorRunner>().Add(*this);
    const auto run = Run();
    run->Start();
}

void Animator::OnHidden()
{
    // The copy keeps the run alive if a hook that Stop() sets off replaces the controller.
    if (const auto run = _run)
        run->Stop();
}

void Animator::Advance()
{
    // A call may replace the controller, and the run with it.
    const auto run = Run();
    // A negative speed counts as zero, which freezes time but still lets conditions and triggers
    // act.
    run->Advance(Clock::DeltaTime() * std::max(0.0f, _speed));
}

const std::shared_ptr<AnimatorRun>& Animator::Run() const
{
    if (!_run)
        _run = std::make_shared<AnimatorRun>(GetNode(),
                                             _controller ? _controller : std::make_shared<AnimatorController>());
    return _run;
}

} // namespace Quorvel::Host
