#pragma once

/// What we do to pixels ourselves, where that is much cheaper than asking Cairo.

#include "host/draw/Bitmap.h"
#include "host/draw/Shapes.h"
#include "host/draw/frame/PixelRect.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Quorvel::Host {

/// The raster multiplied by a paint. Cached.
std::shared_ptr<const Raster> Tinted(const Raster& raster, const Paint& paint);
/// The same if it is in the cache. If not, null, and the workers are asked to make it, for a later frame that asks
/// again; made now for a small raster, one that no shared pointer owns, or on a worker.
std::shared_ptr<const Raster> TintedOrAsked(const Raster& raster, const Paint& paint);
/// Each pixel times one colour, as `Tinted` multiplies them, into as many.
void TintPixels(std::span<std::uint32_t> to, std::span<const std::uint32_t> from, std::uint32_t color);

/// The premultiplied colour that `Tinted` multiplies every pixel by, where the paint is one colour.
std::optional<std::uint32_t> TintOf(const Paint& paint);

/// The raster in white. Cached.
std::shared_ptr<const Raster> Silhouette(const Raster& raster);

/// A blurred rounded rectangle of width x height pixels, with a margin of `blur` all round. Cached.
std::shared_ptr<const Raster> SoftShape(int width, int height, const CornerRadii& radii, int blur, Color color);

/// The part of that raster that is all one colour, between its corners, from its top left. May be empty.
PixelRect SoftShapeMiddle(int width, int height, const CornerRadii& radii, int blur);

/// The least soft shape with the parts of that one, for a shape large enough to be made of them: its corners as they
/// are, its sides one row and its top and bottom one column repeated, and its middle, all from the middle's corner on
/// (`SoftShapeMiddle`). A popup that grows draws its shadow from these instead of a shadow of its own each frame. Null
/// for a smaller shape. Cached.
std::shared_ptr<const Raster> SoftShapeParts(int width, int height, const CornerRadii& radii, int blur, Color color);

/// The same, but a side shorter than the least shape's is kept whole, for a shadow drawn upright from them: its rows
/// or columns between the corners are then all there are. Null when both sides are shorter. Cached.
std::shared_ptr<const Raster> SoftShapeSides(int width, int height, const CornerRadii& radii, int blur, Color color);

/// Where a pixel of the screen falls along a strip of shades: A x + B y + C for its centre at (x, y).
struct StripMap
{
    double A = 0;
    double B = 0;
    double C = 0;
};

/// Fills the top left of the picture with the area's pixels of a blend, each the shade of the strip at the whole part
/// of where its centre falls, and the first or last beyond the ends. The picture grows to fit and keeps its rows.
void LookUpShades(Bitmap& picture, PixelRect area, std::span<const std::uint32_t> shades, const StripMap& toStrip);
/// The same for the pixels from left to right, that one excluded, of row y, put from `pixels` on.
void ShadeRow(std::uint32_t* pixels, int left, int right, int y, std::span<const std::uint32_t> shades,
              const StripMap& toStrip);

/// Rounds off one corner of a rectangular clip: it keeps what lies behind the corner, and puts it back outside the arc
/// afterwards. Everything drawn in between stays on the fast path, and the edge is blended only once.
class CornerPatch
{
public:
    CornerPatch(const Bitmap& target, PixelRect box, Vec2 arcCentre, float radius);

    void Restore(Bitmap& target) const;

private:
    PixelRect _box;
    Vec2 _centre;
    float _radius;
    Bitmap _behind;
};

} // namespace Quorvel::Host
