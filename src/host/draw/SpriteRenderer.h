#pragma once

#include "host/draw/DrawContext.h"
#include "host/draw/Material.h"
#include "host/draw/Sorting.h"
#include "host/draw/Sprite.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

/// A sprite in the world, centred on its node and outside any canvas's clipping or fading. On layer 0 it shows on the
/// screen; on any other, only to a camera of that layer. A node on layer 0 counts as being on its parent's.
class SpriteRenderer final : public Component
{
public:
    static void Describe(Type<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer);
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);

    SortKey Sorting() const { return {_sortingLayer, _order, -GetNode().WorldZ()}; }
    /// What the sprite covers in the node's space.
    Rect Frame() const;
    void Draw(DrawContext& context, const Affine& toDevice);

private:
    /// Masks do not clip a sprite, so it asks whenever it is shown.
    void Redraw() const;
    /// A large sprite is first shown as a draft, made on the spot when it is drawn. Asked for when the sprite is set,
    /// in the frame's logic, a worker has it in hand by then.
    void PrepareDraft() const;

    /// Pixels to a screen unit in the last frame drawn.
    static inline float LastPixelScale = 0;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    Color _color{1, 1, 1, 1};
    float _pixelsPerUnit = 100;
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _order = 0;
    SteadyResolution _resolution;
};

} // namespace Quorvel::Host
