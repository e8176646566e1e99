/*
 * Registers the fields of graphics and of the visuals that alter them, and does their shared
 * colour, outline and clipping work. Gradients, outlines and masks leave a pointer to themselves
 * in the Appearance, which drawing code then reads.
 */
#include "host/ui/Graphic.h"

#include "host/base/Type.h"

namespace Quorvel::Host {

void Graphic::Describe(Type<Graphic>& type)
{
    type.Base<Component>()
        .Field("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("opacity", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("touchable", &Graphic::_touchable);
}

Paint Graphic::Shaded(Color color, const Appearance& appearance)
{
    // Without a gradient a default Paint is the base, so the same steps serve both cases.
    return (appearance.Blend ? appearance.Blend->GetPaint() : Paint{}).Times(color).Faded(appearance.Alpha);
}

void Gradient::Describe(Type<Gradient>& type)
{
    type.Base<Component>()
        .Field("from", &Gradient::Color1, &Gradient::SetColor1)
        .Field("to", &Gradient::Color2, &Gradient::SetColor2)
        .Field("angle", &Gradient::_angle);
}

void Outline::Describe(Type<Outline>& type)
{
    type.Base<Component>()
        .Field("color", &Outline::GetColor, &Outline::SetColor)
        .Field("thickness", &Outline::_thickness);
}

void Outline::Surround(const RoundedRect& shape, DrawContext& context, const Appearance& appearance) const
{
    // Fades with the appearance but ignores the graphic's own colour, so a transparent graphic
    // keeps its outline.
    context.Brush.Stroke(shape.Grown(_thickness), _thickness, appearance.ToDevice,
                         Paint::Solid(_color).Faded(appearance.Alpha));
}

void Mask::Describe(Type<Mask>& type)
{
    type.Base<Component>().Field("radius", &Mask::Radius, &Mask::SetRadius);
}

Rect Mask::WindowForChildren(Rect window) const
{
    // Intersecting can only narrow the window, so nested masks add up. The corner radii play no
    // part here.
    return window.Intersection(GetNode().WorldRect());
}

} // namespace Quorvel::Host
