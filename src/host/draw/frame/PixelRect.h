#pragma once

#include "host/base/Geometry.h"

#include <algorithm>

namespace Quorvel::Host {

/// Whole device pixels, from Left and Top up to but not including Right and Bottom.
struct PixelRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    /// The pixels that anything drawn inside the rectangle can touch, smoothing and snapping included.
    static PixelRect Around(Rect device);
    /// The pixels that lie wholly inside the rectangle.
    static PixelRect Inside(Rect device);

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(Right - Left) * (Bottom - Top); }
    // Here, to be inlined: the recording and the plan ask them of every call, some many times.
    bool Overlaps(const PixelRect& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && Left < other.Right && other.Left < Right && Top < other.Bottom &&
               other.Top < Bottom;
    }
    /// The pixels in both; an empty rectangle at the origin when there are none.
    PixelRect Intersection(const PixelRect& other) const
    {
        const PixelRect both{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                             std::min(Bottom, other.Bottom)};
        return both.IsEmpty() ? PixelRect{} : both;
    }
    /// The smallest rectangle around both; an empty one counts for nothing.
    PixelRect Union(const PixelRect& other) const
    {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    bool operator==(const PixelRect& other) const = default;
};

} // namespace Quorvel::Host
