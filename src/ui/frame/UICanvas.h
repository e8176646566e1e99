#pragma once

#include "core/model/QuorBehaviour.h"
#include "ui/menus/MenuAttributes.h"

#include <map>

namespace Quorvel::Host {
class Canvas;
}

namespace Quorvel::Game {

/// The root of a canvas file: a main canvas, an overlay canvas above it, and the full-screen layers on them.
class UICanvas final : public QuorBehaviour
{
public:
    static constexpr int DEFAULT_OVERLAY_START_INDEX = 1000;

    static void Describe(Type<UICanvas>& type);

    /// Both default to the canvas on this node.
    Canvas* GetCanvas() const { return _canvas; }
    Canvas* OverlayCanvas() const { return _overlayCanvas; }

    /// One for each UILayer, in order.
    void CreateLayers();
    /// The canvas's own node when it has no such layer.
    Node& GetLayer(UILayer layer) const;
    void ToggleLayerTouch(UILayer layer, bool touchEnabled);
    void DestroySelf();

private:
    void OnCreate() override;

    Handle<Canvas> _canvas;
    Handle<Canvas> _overlayCanvas;
    std::map<UILayer, Handle<Canvas>> _layers;
};

} // namespace Quorvel::Game
