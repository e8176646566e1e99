/*
 * Cuts, joins and measures areas of pixels held as rectangles that do not overlap. The free
 * functions split a rectangle around others, and the region's adding and subtracting are built on
 * them. Since its pieces stay apart, areas can simply be summed, and each operation that changes
 * the list has to keep them so.
 */
#include "host/draw/frame/PixelRegion.h"

#include <algorithm>
#include <limits>

namespace Quorvel::Host {

void AddOutside(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& into)
{
    // Nothing is cut away, also when `cut` is empty; `into` is only appended to, and gets no empty
    // pieces.
    if (!rect.Overlaps(cut)) {
        if (!rect.IsEmpty())
            into.push_back(rect);
        return;
    }
    // The rows both share. The side pieces keep to them, so that they do not overlap the
    // full-width ones: 0,0,10,10 cut by 2,3,5,6 leaves areas of 30, 6, 15 and 40, which is 100
    // less 9.
    const int top = std::max(rect.Top, cut.Top), bottom = std::min(rect.Bottom, cut.Bottom);
    const PixelRect parts[] = {{rect.Left, rect.Top, rect.Right, top},
                               {rect.Left, top, std::max(rect.Left, cut.Left), bottom},
                               {std::min(rect.Right, cut.Right), top, rect.Right, bottom},
                               {rect.Left, bottom, rect.Right, rect.Bottom}};
    for (const PixelRect& part : parts)
        if (!part.IsEmpty())
            into.push_back(part);
}

std::vector<PixelRect> PiecesOutside(const PixelRect& rect, const std::vector<PixelRect>& cuts)
{
    std::vector<PixelRect> left;
    // Cutting by an empty rectangle starts the list with `rect` itself, or with nothing when it is
    // empty.
    AddOutside(rect, {}, left);
    std::vector<PixelRect> next;
    for (const PixelRect& cut : cuts) {
        if (left.empty())
            break;
        next.clear();
        for (const PixelRect& part : left)
            AddOutside(part, cut, next);
        left.swap(next);
    }
    return left;
}

std::vector<PixelRect> PiecesAround(const PixelRect& rect, const std::vector<PixelRect>& bands)
{
    std::vector<PixelRect> pieces;
    // Two sides for each band and the rows at either end; gaps between bands add pieces beyond
    // that, for which the list grows.
    pieces.reserve(2 * bands.size() + 2);
    // The first row not yet dealt with. It only works for bands in rising order, since rows above
    // it are not looked at again.
    int top = rect.Top;
    const auto add = [&](const PixelRect& piece) {
        if (!piece.IsEmpty())
            pieces.push_back(piece);
    };
    for (const PixelRect& cut : bands) {
        const PixelRect band = cut.Intersection(rect);
        // `top` stays where it is, so the rows of a band that misses `rect` go into the next
        // full-width piece.
        if (band.IsEmpty())
            continue;
        add({rect.Left, top, rect.Right, band.Top});
        add({rect.Left, band.Top, band.Left, band.Bottom});
        add({band.Right, band.Top, rect.Right, band.Bottom});
        top = band.Bottom;
    }
    add({rect.Left, top, rect.Right, rect.Bottom});
    return pieces;
}

PixelRegion::PixelRegion(const PixelRect& rect)
{
    if (!rect.IsEmpty())
        _rects.push_back(rect);
}

long long PixelRegion::Area() const
{
    long long area = 0;
    for (const PixelRect& rect : _rects)
        area += rect.Area();
    return area;
}

PixelRect PixelRegion::Bounds() const
{
    PixelRect bounds;
    for (const PixelRect& rect : _rects)
        bounds = bounds.Union(rect);
    return bounds;
}

bool PixelRegion::Overlaps(const PixelRect& rect) const
{
    return std::ranges::any_of(_rects, [&](const PixelRect& own) { return own.Overlaps(rect); });
}

bool PixelRegion::Contains(const PixelRect& rect) const
{
    // The pieces do not overlap, so they hold it whole when their parts of it add up to all of it: no pieces of what
    // lies outside need be made, which cost the frame plan an allocation or two on every look.
    long long inside = 0;
    for (const PixelRect& own : _rects)
        inside += own.Intersection(rect).Area();
    return inside == rect.Area();
}

void PixelRegion::Add(const PixelRect& rect)
{
    // This also drops an empty rectangle, whose area of 0 counts as contained.
    if (Contains(rect))
        return;
    // One that touches none is a piece of its own, with nothing to cut.
    if (!Overlaps(rect)) {
        _rects.push_back(rect);
        return;
    }
    // Where two overlap, the smaller is cut around the larger, so that the largest stay whole for `Inward` to keep.
    std::vector<PixelRect> larger;
    std::vector<PixelRect> kept;
    // With equal areas the piece already here stays whole. Adding 2,0,12,4 to a piece 0,0,4,4 cuts
    // the piece, 16 pixels against 40, down to 0,0,2,4 and puts the new one in uncut.
    for (const PixelRect& own : _rects) {
        if (own.Overlaps(rect) && own.Area() < rect.Area()) {
            AddOutside(own, rect, kept);
            continue;
        }
        if (own.Overlaps(rect))
            larger.push_back(own);
        kept.push_back(own);
    }
    const std::vector<PixelRect> pieces = PiecesOutside(rect, larger);
    kept.insert(kept.end(), pieces.begin(), pieces.end());
    _rects.swap(kept);
}

void PixelRegion::Inward(std::size_t most)
{
    if (_rects.size() <= most)
        return;
    const auto kept = _rects.begin() + static_cast<std::ptrdiff_t>(most);
    // Only parts the largest from the rest, without sorting either, so the order of the pieces may
    // change.
    std::ranges::nth_element(_rects, kept, std::ranges::greater{}, &PixelRect::Area);
    _rects.erase(kept, _rects.end());
}

void PixelRegion::Subtract(const PixelRect& rect)
{
    if (!Overlaps(rect))
        return;
    // A cut in the middle of a piece leaves four, so subtracting can make the list longer.
    std::vector<PixelRect> left;
    for (const PixelRect& own : _rects)
        AddOutside(own, rect, left);
    _rects.swap(left);
}

PixelRegion PixelRegion::Intersection(const PixelRect& rect) const
{
    PixelRegion both;
    // Parts of pieces that do not overlap cannot overlap either, so they are put in without `Add`.
    for (const PixelRect& own : _rects)
        if (const PixelRect part = own.Intersection(rect); !part.IsEmpty())
            both._rects.push_back(part);
    return both;
}

PixelRegion PixelRegion::Around(const std::vector<PixelRect>& rects, std::size_t most, long long slack)
{
    std::vector<PixelRect> boxes;
    // The pixels a join would add: 0,0,10,10 and 12,0,20,10 give 200 - 100 - 80 = 20. Overlap is
    // counted twice, so this can be negative.
    const auto waste = [](const PixelRect& a, const PixelRect& b) { return a.Union(b).Area() - a.Area() - b.Area(); };
    // Whatever a box is joined to may now be worth joining to another, or overlap it.
    const auto join = [&](PixelRect grown) {
        for (auto box = boxes.begin(); box != boxes.end();) {
            // Overlapping boxes are joined whatever the waste, as the region must not hold a pixel
            // twice.
            if (box->Overlaps(grown) || waste(*box, grown) <= slack) {
                grown = grown.Union(*box);
                boxes.erase(box);
                // Back to the start, as the grown box may now reach boxes already passed over.
                // Each join takes a box out, so this ends.
                box = boxes.begin();
            } else {
                ++box;
            }
        }
        boxes.push_back(grown);
    };
    for (const PixelRect& rect : rects) {
        if (rect.IsEmpty())
            continue;
        join(rect);
        // `most` has to be at least 1, since a pair is needed to join. Each round leaves at least
        // one box fewer.
        while (boxes.size() > most) {
            std::size_t first = 0, second = 1;
            long long least = std::numeric_limits<long long>::max();
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    if (const long long wasted = waste(boxes[a], boxes[b]); wasted < least) {
                        least = wasted;
                        first = a;
                        second = b;
                    }
            const PixelRect both = boxes[first].Union(boxes[second]);
            // `second` is the higher index, so taking it out first leaves `first` pointing at its
            // box.
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
            // Goes through `join` again because the box around the pair may overlap others.
            join(both);
        }
    }
    PixelRegion region;
    region._rects = std::move(boxes);
    return region;
}

} // namespace Quorvel::Host
