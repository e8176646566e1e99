/*
 * Fits a node to the screen's safe area in one of three ways, as soon as a canvas is known. A
 * canvas set in data is used at creation; otherwise the object announces itself on a shared
 * signal, so that a listener can supply a canvas or a getter and call Apply. The getter is not
 * called before Apply needs it.
 */
#include "ui/widgets/layout/SafeZoneAdjuster.h"

#include "host/base/Global.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {

void SafeZoneAdjuster::Describe(Type<SafeZoneAdjuster>& type)
{
    type.Base<QuorBehaviour>()
        .Field("rootCanvas", &SafeZoneAdjuster::_rootCanvas)
        .Field("response", &SafeZoneAdjuster::_response)
        .Field("adjustBottom", &SafeZoneAdjuster::_adjustBottom)
        .Field("adjustTop", &SafeZoneAdjuster::_adjustTop);
}

Signal<SafeZoneAdjuster&>& SafeZoneAdjuster::OnLoaded()
{
    return Global<Signal<SafeZoneAdjuster&>>();
}

void SafeZoneAdjuster::OnCreate()
{
    if (_rootCanvas)
        Apply();
    else
        OnLoaded()(*this);
}

void SafeZoneAdjuster::Apply()
{
    // The flag is set before a canvas is looked for, so the canvas or getter has to be supplied
    // before the first call. Every later call returns here, whatever canvas it comes with.
    if (std::exchange(_applied, true))
        return;
    if (!_rootCanvas && _canvasGetter)
        _rootCanvas = _canvasGetter();
    if (_rootCanvas)
        AdjustToSafeZone(_rootCanvas->PixelRect().Height());
}

SafeZoneAdjuster& SafeZoneAdjuster::InitializeWithCanvas(Canvas* canvas)
{
    _rootCanvas = canvas;
    return *this;
}

SafeZoneAdjuster& SafeZoneAdjuster::InitializeWithCanvasGetter(Delegate<Canvas*()> getter)
{
    _canvasGetter = std::move(getter);
    return *this;
}

void SafeZoneAdjuster::AdjustToSafeZone(float screenHeight)
{
    Node& node = GetNode();
    const Rect safe = Screen::SafeArea();
    switch (_response) {
    case SafeZoneResponse::AdjustAnchors:
        // On a canvas 2000 high with a safe area from 100 to 1900, the anchors become 0.05 and
        // 0.95 in height.
        if (_adjustBottom)
            node.SetAnchorMin({node.AnchorMin().x, safe.Min.y / screenHeight});
        if (_adjustTop)
            node.SetAnchorMax({node.AnchorMax().x, safe.Max.y / screenHeight});
        break;
    case SafeZoneResponse::StretchHeight:
        // With the same numbers and both sides on, the node grows by 100 + 100 = 200.
        node.SetSize(node.Size() +
                     Vec2{0, (_adjustBottom ? safe.Min.y : 0) + (_adjustTop ? screenHeight - safe.Max.y : 0)});
        break;
    // With both sides on, or both off, the node stays where it is.
    case SafeZoneResponse::ShiftVerticalPosition:
        // The bottom inset is the amount in either direction.
        if (_adjustBottom != _adjustTop)
            node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, _adjustBottom ? safe.Min.y : -safe.Min.y});
        break;
    }
}

} // namespace Quorvel::Game
