/*
 * Settles what a canvas or group means for the nodes beneath it, such as the window left to them
 * and whether controls may respond.
 */
#include "host/ui/Canvas.h"

#include "host/base/Type.h"
#include "host/scene/Engine.h"

#include <algorithm>

namespace Quorvel::Host {

void Canvas::Describe(Type<Canvas>& type)
{
    type.Base<Component>()
        .Field("sortingLayer", &Canvas::_sortingLayer)
        .Field("order", &Canvas::_order)
        .Field("touchable", &Canvas::_touchable);
}

Rect Canvas::PixelRect() const
{
    return {{0, 0}, Screen::Size()};
}

Rect Canvas::WindowForChildren(Rect window) const
{
    // On layer Interface, order 5 makes the canvas sort itself and its children get the whole
    // screen; at order 0 they keep the window passed in.
    return SortsItself() ? Screen::WorldRect() : window;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksTouches", &CanvasGroup::_blocksTouches);
}

bool CanvasGroup::AllowsInteraction(const Node& node)
{
    // A disabled group is passed over, and an inner group cannot win back what an outer one
    // switched off.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->_interactable)
            return false;
    return true;
}

void CanvasGroup::SetAlpha(float alpha)
{
    Change(_alpha, std::clamp(alpha, 0.0f, 1.0f));
}

} // namespace Quorvel::Host
