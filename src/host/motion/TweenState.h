#pragma once

#include "host/base/Handle.h"
#include "host/motion/Tweens.h"

#include <optional>

namespace Quorvel::Host {

/// What a Tween refers to. Private to host/motion.
class TweenState : public std::enable_shared_from_this<TweenState>
{
public:
    virtual ~TweenState() = default;

    /// Shows the state at this time, counted from before the delay. Time may run backwards, under a sequence whose ease
    /// overshoots; calls are made only once.
    void Seek(float time);
    void Kill();
    void Complete();

    float Duration() const { return Delay + Length(); }
    bool IsActive() const { return _phase == Phase::Live && !LostTarget(); }
    bool HasEnded() const { return _phase != Phase::Live; }
    bool LostTarget() const { return Target && !*Target; }

    std::optional<Handle<Object>> Target;
    std::string Id;
    Ease Curve = Ease::Linear;
    float Overshoot = DefaultOvershoot;
    float Delay = 0;
    std::vector<Action<>> Updated, Completed, Killed;
    /// A nested tween is driven by its sequence, any other by the runner.
    bool Nested = false;
    float Elapsed = 0;

protected:
    virtual float Length() const = 0;
    virtual void Show(float progress) = 0;
    virtual void OnKilled() {}
    bool IsKilled() const { return _phase == Phase::Killed; }

private:
    enum class Phase
    {
        Live,
        Complete,
        Killed
    };

    Phase _phase = Phase::Live;
    std::optional<float> _shownProgress;
};

class ValueTween final : public TweenState
{
public:
    ValueTween(std::string property, float length, std::function<Tweens::Apply()> start);

    /// Goes silent if the newer tween drives the same thing.
    void YieldTo(const ValueTween& newer);

private:
    float Length() const override { return _length; }
    void Show(float progress) override;

    std::string _property;
    float _length;
    std::function<Tweens::Apply()> _start;
    Tweens::Apply _apply;
    bool _superseded = false;
};

class Timeline final : public TweenState
{
public:
    void Insert(float time, std::shared_ptr<TweenState> step);
    /// Starts a new stretch after everything so far, and returns when.
    float Append(float minimumLength);
    float LastAppend() const { return _lastAppend; }

private:
    struct Step
    {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    float Length() const override;
    void Show(float progress) override;
    void OnKilled() override;

    /// By start time, then in the order given.
    std::vector<Step> _steps;
    float _lastAppend = 0;
    float _minimumLength = 0;
    float _time = 0;
};

/// Keeps every tween alive and moving until it ends.
class TweenRunner final : public Object
{
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    /// Gives the property to a tween that has just started.
    void Claim(const std::shared_ptr<ValueTween>& tween);
    /// A copy of those that are active and not nested.
    std::vector<std::shared_ptr<TweenState>> Running() const;
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::vector<std::weak_ptr<ValueTween>> _claims;
};

} // namespace Quorvel::Host
