/*
 * Works out the geometry of shapes and blends: grown corners, the line a blend runs along,
 * rectangles fitted to proportions, and the scale and flip of transforms.
 */
#include "host/draw/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvel::Host {

namespace {

Rect Align(Rect frame, Vec2 size, Vec2 alignment)
{
    return Rect::FromSize(frame.Min + (frame.Size() - size) * alignment, size);
}

} // namespace

RoundedRect RoundedRect::Grown(float amount) const
{
    // A negative amount shrinks: radius 8 by -10 stops at 0.
    const auto grow = [amount](float radius) { return radius > 0 ? std::max(radius + amount, 0.0f) : 0.0f; };
    return {Bounds.Expanded(amount), {grow(Radii.x), grow(Radii.y), grow(Radii.z), grow(Radii.w)}};
}

std::pair<Vec2, Vec2> Paint::Axis(Vec2 size) const
{
    const float radians = Angle * std::numbers::pi_v<float> / 180;
    // Exactly upright blends are much cheaper to fill.
    const auto tidy = [](float value) { return std::abs(value) < 1e-4f ? 0.0f : value; };
    const Vec2 direction{tidy(std::cos(radians)), tidy(std::sin(radians))};
    // Half the box's extent along the direction. At 90 degrees a 200 by 100 box gives 50, so the
    // blend runs from (100, 0) to (100, 100).
    const float reach = (std::abs(direction.x) * size.x + std::abs(direction.y) * size.y) / 2;
    return {size * 0.5f - direction * reach, size * 0.5f + direction * reach};
}

Rect FitInside(Rect frame, Vec2 proportions, Vec2 alignment)
{
    return Align(frame, proportions * std::min(frame.Width() / proportions.x, frame.Height() / proportions.y),
                 alignment);
}

Rect Cover(Rect frame, Vec2 proportions, Vec2 alignment)
{
    // A square over a 200 by 100 frame becomes 200 by 200. The space left over is then -100 in
    // height, and centring starts it 50 before the frame.
    return Align(frame, proportions * std::max(frame.Width() / proportions.x, frame.Height() / proportions.y),
                 alignment);
}

Vec2 AxisScale(const Affine& transform)
{
    return {glm::length(transform.X), glm::length(transform.Y)};
}

Affine Flipped(Vec2 origin, Vec2 scale)
{
    return {{scale.x, 0}, {0, -scale.y}, origin};
}

} // namespace Quorvel::Host
