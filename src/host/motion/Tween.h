#pragma once

#include "host/base/Delegate.h"
#include "host/base/Object.h"
#include "host/motion/Ease.h"

#include <memory>
#include <string>

namespace Quorvel::Host {

class TweenState;
class Timeline;

/// Refers to something that changes over time; copies refer to the same. Tweens makes them.
//
/// A tween starts by itself at the next Motion stage and runs whether or not anyone keeps it. Until then it can be set
/// up, or handed to a sequence. Every call is harmless on an empty or finished tween.
class Tween
{
public:
    Tween() = default;

    /// A tween eases with OutQuad and a sequence not at all, unless told otherwise.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    /// The tween ends with this object, and Tweens::Kill finds it by it.
    Tween SetTarget(Object& target) const;
    Tween SetId(std::string id) const;

    /// Callbacks add up. OnKill comes exactly once, however the tween ends, and after OnComplete.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;
    Tween OnKill(Action<> callback) const;

    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end now, making every call on the way.
    void Complete() const;

    /// Waiting to start, or running.
    bool IsActive() const;
    /// With its delay.
    float Duration() const;

protected:
    friend class Tweens;
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenState> state);

    std::shared_ptr<TweenState> _state;
};

/// Tweens, waits and calls on one timeline. A step whose target is destroyed falls silent and keeps its length, so the
/// steps after it still run.
class Sequence : public Tween
{
public:
    /// A new, empty one, which starts by itself like any tween. To keep one in a field, use a Tween.
    Sequence();

    /// These three start when everything before them has ended.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    /// Starts together with whatever was appended last.
    Sequence Join(const Tween& step) const;
    /// Starts this many seconds into the sequence.
    Sequence Insert(float seconds, const Tween& step) const;

private:
    Timeline& Steps() const;
};

} // namespace Quorvel::Host
