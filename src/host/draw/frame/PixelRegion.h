#pragma once

#include "host/draw/frame/PixelRect.h"

#include <vector>

namespace Quorvel::Host {

/// Some whole pixels, as a few rectangles that do not overlap: what a frame paints, where each call paints, and what
/// the calls in front of it hide. Kept few, it is simplified outward where painting more is safe, inward where hiding
/// less is.
class PixelRegion
{
public:
    PixelRegion() = default;
    explicit PixelRegion(const PixelRect& rect);

    const std::vector<PixelRect>& Rects() const { return _rects; }
    bool IsEmpty() const { return _rects.empty(); }
    long long Area() const;
    /// The smallest rectangle around it.
    PixelRect Bounds() const;
    bool Overlaps(const PixelRect& rect) const;
    /// Whether every pixel of the rectangle is in it.
    bool Contains(const PixelRect& rect) const;

    /// Where the rectangle overlaps a piece, the smaller of the two is cut around the larger.
    void Add(const PixelRect& rect);
    void Subtract(const PixelRect& rect);
    PixelRegion Intersection(const PixelRect& rect) const;
    /// The pixels of the rectangles and some more, in at most `most` rectangles: two are joined into the rectangle
    /// around them where they overlap or that adds at most `slack` pixels, and then where it adds fewest.
    static PixelRegion Around(const std::vector<PixelRect>& rects, std::size_t most, long long slack);
    /// Made few where painting more is safe: `Around` its rectangles.
    void Outward(std::size_t most, long long slack) { *this = Around(_rects, most, slack); }
    /// Made few where leaving some out is safe: its `most` largest rectangles.
    void Inward(std::size_t most);

    bool operator==(const PixelRegion& other) const = default;

private:
    std::vector<PixelRect> _rects;
};

/// What of `rect` lies outside `cut`, as up to four rectangles: the rows above and below it, and its sides.
void AddOutside(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& into);
/// What of `rect` lies outside all the rectangles, which may overlap, as rectangles that do not.
std::vector<PixelRect> PiecesOutside(const PixelRect& rect, const std::vector<PixelRect>& cuts);
/// The same for bands from the top down, each in rows of its own, in one pass: a turned shape's hundred bands, cut one
/// at a time out of what was left, made a list for each.
std::vector<PixelRect> PiecesAround(const PixelRect& rect, const std::vector<PixelRect>& bands);

} // namespace Quorvel::Host
