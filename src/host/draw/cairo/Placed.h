#pragma once

/// Private to host/draw: where the painter puts a shape or a picture on the device, as the painter and its table work
/// it out.

#include "host/draw/Bitmap.h"
#include "host/draw/Shapes.h"
#include "host/draw/frame/PixelRect.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <optional>

namespace Quorvel::Host {

/// Cairo's coordinates end at about eight million.
constexpr float FarAway = 1e6f;

/// Leans a little, since half pixels are common and must all fall the same way.
template <class T>
T Snap(T coordinate)
{
    return glm::floor(coordinate + 0.515625f);
}

inline int ToPixel(float coordinate)
{
    return static_cast<int>(std::clamp(coordinate, -FarAway, FarAway));
}

/// The whole pixels that device coordinates from (left, top) to (right, bottom) touch.
inline PixelRect PixelsTouched(double left, double top, double right, double bottom)
{
    const auto pixel = [](double coordinate) { return ToPixel(static_cast<float>(coordinate)); };
    return {pixel(std::floor(left)), pixel(std::floor(top)), pixel(std::ceil(right)), pixel(std::ceil(bottom))};
}

/// A shape in a space where a unit is a pixel and y is down. For an upright shape that is the device's own.
struct Placed
{
    Rect Box;
    CornerRadii Radii{0};
    /// Pixels to a local unit.
    float Scale = 1;
    /// From that space to the device, for a shape that is turned or mirrored.
    std::optional<cairo_matrix_t> Turn;

    PixelRect Pixels() const
    {
        return {ToPixel(Box.Min.x), ToPixel(Box.Min.y), ToPixel(Box.Max.x), ToPixel(Box.Max.y)};
    }
};

/// Nothing for a shape too small to see, or whose numbers would put Cairo into its error state for the whole frame.
std::optional<Placed> Place(const RoundedRect& shape, const Affine& toDevice);

/// A square-cornered shape that is only mirrored, on whole pixels, as the upright shape it covers. The renderer's
/// clips of the rows to paint come so, and as mirrored ones they would lose what an upright clip keeps fast.
std::optional<Placed> Straightened(const Placed& placed);

/// Whether a picture drawn over the frame is shown at least a pixel off its own size.
bool Stretches(const Raster& raster, Rect frame, const Affine& toDevice);

/// Where the stored part of a picture stretched upright over the placed frame lands, in device pixels: its left, top,
/// right and bottom, as the painter scales Cairo's matrix.
std::array<double, 4> StoredEdges(const Placed& placed, const Raster& raster);

/// The device pixels that the stored part of an opaque picture stretched upright over the placed frame lands on,
/// which its edges are kept to; none where that part's edges fall between pixels.
std::optional<PixelRect> KeptEdges(const Placed& placed, const Raster& raster);

} // namespace Quorvel::Host
