#include "host/draw/frame/PixelRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel::Host {

namespace {

constexpr int MaxPixel = std::numeric_limits<int>::max() / 4;

// Smoothed edges reach a pixel past a shape, and snapping moves it by up to one more.
constexpr float ReachPadding = 2;

int Floored(float value)
{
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
    return {Ceiled(device.Min.x), Ceiled(device.Min.y), Floored(device.Max.x), Floored(device.Max.y)};
}

bool PixelRect::Overlaps(const PixelRect& other) const
{
    return !IsEmpty() && !other.IsEmpty() && Left < other.Right && other.Left < Right && Top < other.Bottom &&
           other.Top < Bottom;
}

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const PixelRect both{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                         std::min(Bottom, other.Bottom)};
    return both.IsEmpty() ? PixelRect{} : both;
}

PixelRect PixelRect::Union(const PixelRect& other) const
{
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
}

} // namespace Quorvel::Host
