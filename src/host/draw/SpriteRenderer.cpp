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

Rect SpriteRenderer::Frame() const
{
    const Vec2 size = _sprite ? _sprite->Size() * (1 / _pixelsPerUnit) : Vec2{0, 0};
    return {size * -0.5f, size * 0.5f};
}

void SpriteRenderer::Draw(DrawContext& context, const Affine& toDevice)
{
    const Rect frame = Frame();
    if (!_sprite || !context.Brush.CanShow(frame, toDevice))
        return;
    const auto raster = _resolution.RasterOf(*_sprite, frame.Size() * AxisScale(toDevice),
                                             _sprite->Size() * context.PixelScale, context);
    if (raster)
        context.Brush.Draw(*(_material ? _material->Apply(raster) : raster), frame, toDevice, Paint::Solid(_color));
}

} // namespace Quorvel::Host
