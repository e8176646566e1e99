#pragma once

// What the painter's tests share: a small target, something to blend over, and clips given both to the painter and,
// the same, to Cairo, which draws the pictures to compare with.

#include "host/draw/Painter.h"

#include <cairo.h>
#include <functional>
#include <vector>

namespace Quorvel::Host::PaintingCases {

constexpr int Width = 300;
constexpr int Height = 200;
// From a space with y up to the bitmap's pixels.
inline const Affine ToDevice = Flipped({0, Height});
// In device pixels, y down.
inline const Rect Window = Rect::FromSize({40, 30}, {170, 120});

using CairoClip = std::function<void(cairo_t*)>;

struct Clipping
{
    const char* Name;
    std::function<void(Painter&)> Push;
    CairoClip Same;
};

/// No two neighbours alike, and translucent in places.
Bitmap Backdrop();
int Differences(const Bitmap& a, const Bitmap& b);
/// A rectangle of device pixels in the space with y up.
RoundedRect FromDevice(Rect rect);

/// Has Cairo draw on the target of Width x Height under the clip, with the painter's fill rule.
void DrawWithCairo(Bitmap& target, const std::function<void(cairo_t*)>& draw, const CairoClip& clip);

/// Cairo's clip to a rectangle of device pixels.
CairoClip CairoRectangle(Rect rect);
/// Clips that every painter test meets: none, the window, a hole of the window's shape, and a box turned by 20 degrees.
Clipping NoClip();
Clipping WindowClip();
Clipping HoleClip();
Clipping TurnedWindowClip();

} // namespace Quorvel::Host::PaintingCases
