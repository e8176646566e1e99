/*
 * Shows a sprite in the world. Setters store their value and request a frame, and Draw later
 * obtains a raster, passes it through the material if there is one, and paints it tinted. Setting
 * a sprite also starts a large one's draft early, sized by the pixel scale that the last Draw of
 * any renderer left in a static they all share.
 */
#include "host/draw/SpriteRenderer.h"

#include "host/base/Type.h"
#include "host/scene/Engine.h"

namespace Quorvel::Host {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Base<Component>()
        .Field("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Field("pixelsPerUnit", &SpriteRenderer::_pixelsPerUnit)
        .Field("sortingLayer", &SpriteRenderer::_sortingLayer)
        .Field("order", &SpriteRenderer::_order);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    _sprite = std::move(sprite);
    _resolution = {};
    Redraw();
    PrepareDraft();
}

void SpriteRenderer::SetColor(Color color)
{
    _color = color;
    Redraw();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material)
{
    _material = std::move(material);
    Redraw();
}

void SpriteRenderer::SetSortingLayer(SortingLayer layer)
{
    _sortingLayer = layer;
    Redraw();
}

void SpriteRenderer::SetSortingOrder(int order)
{
    _order = order;
    Redraw();
}

void SpriteRenderer::Redraw() const
{
    if (IsActiveAndEnabled())
        Engine::RequestRedraw();
}

void SpriteRenderer::PrepareDraft() const
{
    // In the sprite's own pixels, where a raster at rest has one to a screen unit. The screen's drawing asks a draft
    // for anything over a third of it.
    constexpr float Large = 700'000;
    // Zero until some renderer has drawn, so a sprite set before then gets no draft here. Art of
    // 1000 x 700 is exactly at the limit and gets none either.
    const float scale = LastPixelScale;
    if (!_sprite || !(scale > 0) || _sprite->Size().x * _sprite->Size().y <= Large || !IsActiveAndEnabled())
        return;
    // What only a camera films is drawn whole into its texture, with no draft.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (node->Layer() != 0)
            return;
    _sprite->PrepareDraft(_sprite->Size() * scale);
}

Rect SpriteRenderer::Frame() const
{
    // At 100 pixels per unit, a 200 x 100 sprite spans (-1, -0.5) to (1, 0.5). Without a sprite
    // the frame is empty.
    const Vec2 size = _sprite ? _sprite->Size() * (1 / _pixelsPerUnit) : Vec2{0, 0};
    return {size * -0.5f, size * 0.5f};
}

void SpriteRenderer::Draw(DrawContext& context, const Affine& toDevice)
{
    // Recorded before the early return, so that a renderer with nothing to show still updates it.
    LastPixelScale = context.PixelScale;
    const Rect frame = Frame();
    if (!_sprite || !context.Brush.CanShow(frame, toDevice))
        return;
    const auto raster = _resolution.RasterOf(*_sprite, frame.Size() * AxisScale(toDevice),
                                             _sprite->Size() * context.PixelScale, context);
    // Without a raster, nothing is painted in this call.
    if (raster)
        context.Brush.Draw(*(_material ? _material->Apply(raster) : raster), frame, toDevice, Paint::Solid(_color));
}

} // namespace Quorvel::Host
