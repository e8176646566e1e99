#pragma once

#include "host/ui/Visual.h"

namespace Quorvel::Host {

/// Something drawn in its node's rectangle, under the node's children.
class Graphic : public Visual
{
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Whether it catches touches in its rectangle, however transparent it is.
    bool Touchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

    /// In the node's space.
    virtual RoundedRect Shape() const { return {GetNode().LocalRect()}; }
    virtual void Draw(DrawContext& context, const Appearance& appearance) = 0;
    /// Where, in the node's space, it paints every pixel opaque when drawn so: empty when it cannot say. It goes by
    /// what it drew last, so it is to be checked again once it has drawn.
    virtual Rect OpaqueRect(const Appearance&) const { return {}; }
    Graphic* AsGraphic() final { return this; }

protected:
    /// A colour with the node's gradient and fading applied.
    static Paint Shaded(Color color, const Appearance& appearance);

private:
    Color _color{1, 1, 1, 1};
    bool _touchable = false;
};

/// Multiplies the graphic on its node by two colours blended across it.
class Gradient final : public Visual
{
public:
    static void Describe(Type<Gradient>& type);

    Color Color1() const { return _color1; }
    void SetColor1(Color color) { Change(_color1, color); }
    Color Color2() const { return _color2; }
    void SetColor2(Color color) { Change(_color2, color); }

    Paint GetPaint() const { return {_color1, _color2, _angle}; }
    void Affect(Appearance& appearance) const override { appearance.Blend = this; }

private:
    Color _color1{1, 1, 1, 1};
    Color _color2{1, 1, 1, 1};
    float _angle = 90;
};

/// A line around the graphic on its node: around a label's letters, or any other graphic's shape.
class Outline final : public Visual
{
public:
    static void Describe(Type<Outline>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Thickness() const { return _thickness; }

    void Surround(const RoundedRect& shape, DrawContext& context, const Appearance& appearance) const;
    void Affect(Appearance& appearance) const override { appearance.Edge = this; }

private:
    Color _color{0, 0, 0, 1};
    float _thickness = 4;
};

/// Clips the node's children to its rectangle, with rounded corners if it has radii. They cannot be touched outside it.
class Mask final : public Visual
{
public:
    static void Describe(Type<Mask>& type);

    CornerRadii Radius() const { return _radius; }
    void SetRadius(CornerRadii radius) { Change(_radius, radius); }

    RoundedRect Shape() const { return {GetNode().LocalRect(), _radius}; }
    void Affect(Appearance& appearance) const override { appearance.Clip = this; }
    Rect WindowForChildren(Rect window) const override;

private:
    CornerRadii _radius{0};
};

} // namespace Quorvel::Host
