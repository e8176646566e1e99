#pragma once

#include "host/draw/Sorting.h"
#include "host/ui/Visual.h"

namespace Quorvel::Host {

/// A sheet of interface. Disabling it stops the drawing and the touching of everything on it, which stays active.
//
/// A canvas inside another is drawn in its place in the tree, unless it has a sorting layer or order of its own: then
/// it sorts among all canvases and escapes the masks above it. Graphics on no canvas lie on layer Interface at order 0.
class Canvas final : public Visual
{
public:
    static void Describe(Type<Canvas>& type);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { Change(_sortingLayer, layer); }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { Change(_order, order); }
    /// Off lets touches fall through all that is on it, drawn as before.
    bool Touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

    bool SortsItself() const { return Sorting() != SortKey{SortingLayer::Interface}; }
    SortKey Sorting() const { return {_sortingLayer, _order}; }
    /// In screen points.
    Rect PixelRect() const;
    /// A canvas that sorts itself is drawn apart from the masks around it.
    Rect WindowForChildren(Rect window) const override;

private:
    SortingLayer _sortingLayer = SortingLayer::Interface;
    int _order = 0;
    bool _touchable = true;
};

/// Three separate switches over a node and all under it.
class CanvasGroup final : public Visual
{
public:
    static void Describe(Type<CanvasGroup>& type);
    /// False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    /// An invisible group can still be touched.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Off disables the controls, which still catch touches.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off lets touches fall through to what lies behind.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    void Affect(Appearance& appearance) const override { appearance.Alpha *= _alpha; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTouches = true;
};

} // namespace Quorvel::Host
