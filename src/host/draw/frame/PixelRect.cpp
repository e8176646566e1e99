/*
 * Rounds rectangles in fractional device coordinates to whole pixels, outward with padding for
 * what may be touched and inward with none for what is surely covered.
 */
#include "host/draw/frame/PixelRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel::Host {

namespace {

// A quarter of the int range, so that a width or height between two clamped edges still fits an
// int.
constexpr int MaxPixel = std::numeric_limits<int>::max() / 4;

// Smoothed edges reach a pixel past a shape, and snapping moves it by up to one more.
constexpr float ReachPadding = 2;

int Floored(float value)
{
    // Clamped before the cast, which is undefined for a float out of int's range; NaN fails the
    // comparison and gives -MaxPixel.
    return std::isfinite(value) ? static_cast<int>(std::clamp(std::floor(value), -float(MaxPixel), float(MaxPixel)))
                                : (value > 0 ? MaxPixel : -MaxPixel);
}

int Ceiled(float value)
{
    return std::isfinite(value) ? static_cast<int>(std::clamp(std::ceil(value), -float(MaxPixel), float(MaxPixel)))
                                : (value > 0 ? MaxPixel : -MaxPixel);
}

} // namespace

PixelRect PixelRect::Around(Rect device)
{
    return {Floored(device.Min.x - ReachPadding), Floored(device.Min.y - ReachPadding),
            Ceiled(device.Max.x + ReachPadding), Ceiled(device.Max.y + ReachPadding)};
}

PixelRect PixelRect::Inside(Rect device)
{
    // A span holding no whole pixel comes out reversed, which counts as empty: 3.2 to 3.8 gives
    // Left 4 and Right 3.
    return {Ceiled(device.Min.x), Ceiled(device.Min.y), Floored(device.Max.x), Floored(device.Max.y)};
}

} // namespace Quorvel::Host
