/*
 * Builds one layer node for each UILayer value and lets callers reach a layer by that value, which
 * also decides the canvas it sits on. CreateLayers needs both canvases, so it comes after OnCreate
 * has filled in the missing ones. Until it has run, GetLayer gives this component's own node and
 * ToggleLayerTouch only logs a warning.
 */
#include "ui/frame/UICanvas.h"

#include "content/assets/Assets.h"
#include "core/log/GameLog.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {

void UICanvas::Describe(Type<UICanvas>& type)
{
    type.Base<QuorBehaviour>().Field("canvas", &UICanvas::_canvas).Field("overlayCanvas", &UICanvas::_overlayCanvas);
}

void UICanvas::OnCreate()
{
    if (!_canvas)
        _canvas = GetComponent<Canvas>();
    if (!_overlayCanvas)
        _overlayCanvas = GetComponent<Canvas>();
}

void UICanvas::CreateLayers()
{
    for (const auto& [index, name] : EnumMembers<UILayer>()) {
        // A layer with the value 999 goes under the main canvas, one with 1000 under the overlay.
        Node& layer = Node::Create(name, &(index < DEFAULT_OVERLAY_START_INDEX ? _canvas : _overlayCanvas)->GetNode());
        layer.FillParent();
        _layers[static_cast<UILayer>(index)] = &layer.AddComponent<Canvas>();
    }
}

Node& UICanvas::GetLayer(UILayer layer) const
{
    const auto found = _layers.find(layer);
    return found == _layers.end() ? GetNode() : found->second->GetNode();
}

void UICanvas::ToggleLayerTouch(UILayer layer, bool touchEnabled)
{
    if (const auto found = _layers.find(layer); found != _layers.end())
        found->second->SetTouchable(touchEnabled);
    else
        GameLog::WarningFormat("Cannot toggle layer {0}. Layer object not found.", EnumName(layer));
}

void UICanvas::DestroySelf()
{
    Assets::Release(&GetNode());
}

} // namespace Quorvel::Game
