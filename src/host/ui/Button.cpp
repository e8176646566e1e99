/*
 * Runs a click's described handlers first and then OnClick's listeners, and drops clicks that
 * Accepts refuses.
 */
#include "host/ui/Button.h"

#include "host/base/Type.h"

namespace Quorvel::Host {

void Button::Describe(Type<Button>& type)
{
    type.Base<Selectable>().Field("onClick", &Button::_onClick);
}

void Button::OnPointerClick(const PointerEvent& pointer)
{
    if (!Accepts(pointer))
        return;
    _onClick();
    OnClick();
}

} // namespace Quorvel::Host
