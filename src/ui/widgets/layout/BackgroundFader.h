#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {
class Animator;
class Graphic;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// The dimmed background behind a popup. It swallows the touches meant for what lies below, and a tap may close it.
class BackgroundFader final : public QuorBehaviour, public IClickHandler
{
public:
    static void Describe(Type<BackgroundFader>& type);

    void GrabFocus();
    /// It takes touches until it has faded out.
    void LoseFocus();
    void SetCloseCallback(Action<> callback) { _closeCallback = std::move(callback); }
    void DestroySelf() { GetNode().Destroy(); }

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    /// Clips know it as "OnHidden".
    void OnFadedOut();

    Handle<Animator> _animator;
    Handle<Graphic> _image;
    Action<> _closeCallback;
};

} // namespace Quorvel::Game
