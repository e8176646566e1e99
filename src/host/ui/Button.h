#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "host/ui/Selectable.h"

namespace Quorvel::Host {

/// A plain button: no sound, no event on the game's bus.
class Button : public Selectable, public IClickHandler
{
public:
    static void Describe(Type<Button>& type);

    Signal<> OnClick;

    void OnPointerClick(const PointerEvent& pointer) override;

private:
    Handlers _onClick;
};

} // namespace Quorvel::Host
