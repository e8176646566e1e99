#pragma once

#include "host/scene/Component.h"

#include <memory>
#include <string_view>

namespace Quorvel::Host {

class AnimatorController;
class AnimatorRun;

/// Plays a controller on its node and the nodes below; see docs/motion.md.
//
/// A parameter takes effect at the next Motion stage, or when the animator is next shown. Hiding the animator resets
/// its parameters and states. Names that the controller does not use are harmless.
class Animator final : public Component
{
public:
    static void Describe(Type<Animator>& type);

    void SetController(std::shared_ptr<AnimatorController> controller);

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    /// A trigger stays set until a state takes it.
    bool IsTriggerSet(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Empty when the layer is in no state, or in one without a name.
    std::string_view CurrentState(std::string_view layer = {}) const;

private:
    friend class AnimatorRunner;

    void OnShown() override;
    void OnHidden() override;

    void Advance();
    /// Made on first use, which may come before any hook.
    const std::shared_ptr<AnimatorRun>& Run() const;

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    bool _listed = false;
    mutable std::shared_ptr<AnimatorRun> _run;
};

} // namespace Quorvel::Host
