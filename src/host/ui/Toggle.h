#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "host/ui/Selectable.h"

namespace Quorvel::Host {

/// A plain two-state control, such as a pagination dot. Its mark is active exactly while it is on.
class Toggle : public Selectable, public IClickHandler
{
public:
    static void Describe(Type<Toggle>& type);

    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnCreate() override;

private:
    Handlers _onValueChanged;
    Handle<Node> _mark;
    bool _isOn = false;
};

} // namespace Quorvel::Host
