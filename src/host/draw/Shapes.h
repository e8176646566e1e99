#pragma once

#include "host/base/Geometry.h"

namespace Quorvel::Host {

/// Top left, top right, bottom right, bottom left. Radii too large for their rectangle shrink to fit it, so a huge one
/// makes a pill or a circle.
using CornerRadii = Vec4;

struct RoundedRect
{
    Rect Bounds;
    CornerRadii Radii{0};

    /// Larger by the same amount on every side, around the same corner centres. Square corners stay square.
    RoundedRect Grown(float amount) const;
};

/// One colour, or two blended across whatever is painted.
struct Paint
{
    Color From{1, 1, 1, 1};
    Color To{1, 1, 1, 1};
    /// Degrees, clockwise: 0 runs left to right, 90 top to bottom.
    float Angle = 0;

    static Paint Solid(Color color) { return {color, color, 0}; }

    bool IsSolid() const { return From == To; }
    bool IsInvisible() const { return From.A <= 0 && To.A <= 0; }
    Paint Times(Color color) const { return {From * color, To * color, Angle}; }
    Paint Faded(float alpha) const { return Times({1, 1, 1, alpha}); }
    /// The points where the blend starts and ends in a box of this size, from its top left corner, y down.
    std::pair<Vec2, Vec2> Axis(Vec2 size) const;
};

/// The largest rectangle of these proportions inside the frame, or the smallest that covers it. What is left over is
/// shared out by the alignment: (0.5, 0.5) centres.
Rect FitInside(Rect frame, Vec2 proportions, Vec2 alignment);
Rect Cover(Rect frame, Vec2 proportions, Vec2 alignment);

/// How much a transform stretches each of its own axes.
Vec2 AxisScale(const Affine& transform);
/// From a space with y up to one with y down, or back.
Affine Flipped(Vec2 origin = {0, 0}, Vec2 scale = {1, 1});

} // namespace Quorvel::Host
