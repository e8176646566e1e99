#include "host/motion/Tween.h"

#include "host/base/Global.h"
#include "host/motion/TweenState.h"

#include <algorithm>

namespace Quorvel::Host {

Tween::Tween(std::shared_ptr<TweenState> state) : _state(std::move(state))
{
    Global<TweenRunner>().Add(_state);
}

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    if (IsActive()) {
        _state->Curve = ease;
        _state->Overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (IsActive())
        _state->Delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetTarget(Object& target) const
{
    if (IsActive())
        _state->Target = Handle<Object>(&target);
    return *this;
}

Tween Tween::SetId(std::string id) const
{
    if (IsActive())
        _state->Id = std::move(id);
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const
{
    if (IsActive())
        _state->Updated.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const
{
    if (IsActive())
        _state->Completed.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action<> callback) const
{
    if (_state && !_state->HasEnded())
        _state->Killed.push_back(std::move(callback));
    return *this;
}

void Tween::Kill() const
{
    if (_state)
        _state->Kill();
}

void Tween::Complete() const
{
    if (_state)
        _state->Complete();
}

bool Tween::IsActive() const
{
    return _state && _state->IsActive();
}

float Tween::Duration() const
{
    return _state ? _state->Duration() : 0;
}

Sequence::Sequence() : Tween(std::make_shared<Timeline>()) {}

Sequence Sequence::Append(const Tween& step) const
{
    return step._state ? Insert(Steps().Append(0), step) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    Steps().Append(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const
{
    return Append(Sequence().OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& step) const
{
    return Insert(Steps().LastAppend(), step);
}

Sequence Sequence::Insert(float seconds, const Tween& step) const
{
    if (IsActive() && step._state && !step._state->Nested && step._state != _state)
        Steps().Insert(std::max(0.0f, seconds), step._state);
    return *this;
}

Timeline& Sequence::Steps() const
{
    return static_cast<Timeline&>(*_state);
}

} // namespace Quorvel::Host
