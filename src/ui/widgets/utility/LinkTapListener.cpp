/*
 * Finds the label when created, makes it touchable and turns clicks into OnLinkClicked. A click
 * does nothing before Initialize, without a label or off a link.
 */
#include "ui/widgets/utility/LinkTapListener.h"

#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void LinkTapListener::Describe(Type<LinkTapListener>& type)
{
    type.Base<Component>();
}

void LinkTapListener::OnCreate()
{
    _label = GetComponent<Label>();
    if (_label)
        _label->SetTouchable(true);
}

void LinkTapListener::OnPointerClick(const PointerEvent& pointer)
{
    if (!_initialized || !_label)
        return;
    if (const auto link = _label->LinkAt(pointer.Position))
        OnLinkClicked(*link);
}

} // namespace Quorvel::Game
