#pragma once

#include "host/scene/Component.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {

/// The base of every control. Its whole rectangle can be touched, it dips while it is held, and it can be switched off.
/// A control that is switched off still swallows the touches that land on it.
class Selectable : public Component, public IPressHandler
{
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and those of the canvas groups around it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    explicit Selectable(float pressedScale = 0.96f) : _pressedScale(pressedScale) {}

    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    /// Whether the control should act on this event.
    bool Accepts(const PointerEvent& pointer) const;

private:
    void Release();
    void ShowInteractable();

    bool _interactable = true;
    float _pressedScale;
    /// Below 1, the control fades to this while its own flag is off, through a canvas group on its node.
    float _disabledAlpha = 1;
    bool _pressed = false;
    Vec2 _restScale{1, 1};
};

} // namespace Quorvel::Host
