#include "host/motion/TweenState.h"

#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/Engine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quorvel::Host {
namespace {

constexpr float PastTheEnd = std::numeric_limits<float>::infinity();

// By value: a callback may add to the list it came from.
void CallEach(std::vector<Action<>> callbacks)
{
    for (const Action<>& callback : callbacks)
        Guarded([&] { callback(); });
}

} // namespace

void TweenState::Seek(float time)
{
    if (LostTarget())
        Kill();
    if (IsKilled() || (time < Delay && !_shownProgress))
        return;

    const float length = Length();
    const float local = time - Delay;
    const float progress = local >= length ? 1 : local <= 0 ? 0 : local / length;
    if (progress == _shownProgress)
        return;
    _shownProgress = progress;

    Show(Evaluate(Curve, progress, Overshoot));
    if (_phase == Phase::Live)
        CallEach(Updated);
    if (progress < 1 || _phase != Phase::Live)
        return;

    _phase = Phase::Complete;
    Updated.clear();
    CallEach(std::exchange(Completed, {}));
    CallEach(std::exchange(Killed, {}));
}

void TweenState::Kill()
{
    if (_phase != Phase::Live)
        return;
    const auto keepAlive = shared_from_this();
    _phase = Phase::Killed;
    Updated.clear();
    Completed.clear();
    OnKilled();
    CallEach(std::exchange(Killed, {}));
}

void TweenState::Complete()
{
    if (_phase != Phase::Live)
        return;
    const auto keepAlive = shared_from_this();
    Seek(PastTheEnd);
    // A step of a running sequence must not be wound back by it.
    if (_phase == Phase::Complete)
        _phase = Phase::Killed;
}

ValueTween::ValueTween(std::string property, float length, std::function<Tweens::Apply()> start)
    : _property(std::move(property)), _length(std::max(0.0f, length)), _start(std::move(start))
{
    Curve = Ease::OutQuad;
}

void ValueTween::YieldTo(const ValueTween& newer)
{
    if (_property == newer._property && Target == newer.Target)
        _superseded = true;
}

void ValueTween::Show(float progress)
{
    if (_superseded)
        return;
    Guarded([&] {
        if (_start) {
            Global<TweenRunner>().Claim(std::static_pointer_cast<ValueTween>(shared_from_this()));
            _apply = std::exchange(_start, nullptr)();
        }
        if (_apply)
            _apply(progress);
    });
}

void Timeline::Insert(float time, std::shared_ptr<TweenState> step)
{
    step->Nested = true;
    const auto place = std::ranges::upper_bound(_steps, time, {}, &Step::Start);
    _steps.insert(place, {time, std::move(step)});
}

float Timeline::Append(float minimumLength)
{
    _lastAppend = Length();
    _minimumLength = _lastAppend + std::max(0.0f, minimumLength);
    return _lastAppend;
}

float Timeline::Length() const
{
    float length = _minimumLength;
    for (const Step& step : _steps)
        length = std::max(length, step.Start + step.State->Duration());
    return length;
}

void Timeline::Show(float progress)
{
    const float time = progress * Length();
    const bool backwards = time < _time;
    _time = time;

    // A callback may add steps, or end or complete this very sequence.
    for (std::size_t i = 0; i < _steps.size() && _time == time && !IsKilled(); ++i) {
        const Step step = _steps[backwards ? _steps.size() - 1 - i : i];
        // Compared as Length adds them up, so rounding cannot leave a step unfinished when the next begins.
        const bool over = time >= step.Start + step.State->Duration();
        step.State->Seek(over ? PastTheEnd : time - step.Start);
        if (LostTarget())
            Kill();
    }
}

void Timeline::OnKilled()
{
    for (const Step& step : std::vector(_steps))
        step.State->Kill();
}

TweenRunner::TweenRunner()
{
    Engine::At(Stage::Motion) += {this, [this] { Advance(Clock::DeltaTime()); }};
}

void TweenRunner::Claim(const std::shared_ptr<ValueTween>& tween)
{
    std::erase_if(_claims, [&](const std::weak_ptr<ValueTween>& claim) {
        const auto older = claim.lock();
        if (!older || !older->IsActive())
            return true;
        older->YieldTo(*tween);
        return false;
    });
    _claims.push_back(tween);
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Running() const
{
    auto running = _tweens;
    std::erase_if(running, [](const auto& tween) { return tween->Nested || !tween->IsActive(); });
    return running;
}

void TweenRunner::Advance(float seconds)
{
    // Tweens made by a callback wait for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = _tweens[i];
        if (!tween->Nested)
            tween->Seek(tween->Elapsed += seconds);
    }
    // One that lost its target during this pass stays a frame, to be killed properly.
    std::erase_if(_tweens, [](const auto& tween) { return tween->Nested || tween->HasEnded(); });
}

} // namespace Quorvel::Host
