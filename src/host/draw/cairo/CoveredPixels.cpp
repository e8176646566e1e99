#include "host/draw/cairo/CoveredPixels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Quorvel::Host {

namespace {

// Cairo keeps an outline in 1/256 of a pixel and draws its curves a little inside them; the straight parts are all
// that is counted on here.
constexpr double Margin = 1.0 / 32;

struct Span
{
    double Left = -std::numeric_limits<double>::infinity();
    double Right = std::numeric_limits<double>::infinity();
};

std::optional<PixelMap> Inverted(const PixelMap& map)
{
    const double determinant = map.xx * map.yy - map.xy * map.yx;
    if (!(std::abs(determinant) > 1e-9))
        return std::nullopt;
    PixelMap inverse{map.yy / determinant, -map.yx / determinant, -map.xy / determinant, map.xx / determinant, 0, 0};
    inverse.x0 = -(inverse.xx * map.x0 + inverse.xy * map.y0);
    inverse.y0 = -(inverse.yx * map.x0 + inverse.yy * map.y0);
    return inverse;
}

// Where u = slope x + offset lies within low <= u <= high, given 1 / slope.
void Bound(Span& span, double slope, double inverse, double offset, double low, double high)
{
    if (std::abs(slope) < 1e-12) {
        if (offset < low || offset > high)
            span = {0, 0};
        return;
    }
    const double a = (low - offset) * inverse, b = (high - offset) * inverse;
    span.Left = std::max(span.Left, std::min(a, b));
    span.Right = std::min(span.Right, std::max(a, b));
}

// The shape's space along the device's rows.
struct Rows
{
    PixelMap ToShape;
    double InverseX = 0, InverseY = 0;

    explicit Rows(const PixelMap& toShape)
        : ToShape(toShape), InverseX(toShape.xx != 0 ? 1 / toShape.xx : 0),
          InverseY(toShape.yx != 0 ? 1 / toShape.yx : 0)
    {
    }

    // The part of the device's line at height y inside the box of the shape's space.
    Span Across(double y, Rect box) const
    {
        Span span;
        Bound(span, ToShape.xx, InverseX, ToShape.xy * y + ToShape.x0, box.Min.x, box.Max.x);
        Bound(span, ToShape.yx, InverseY, ToShape.yy * y + ToShape.y0, box.Min.y, box.Max.y);
        return span;
    }

    // The whole pixels of rows top to bottom inside a box: a convex shape holds a pixel's square when it holds its
    // corners, and the band's narrowest rows are its first and last.
    std::pair<int, int> Columns(int top, int bottom, Rect box) const
    {
        const Span first = Across(top, box), last = Across(bottom, box);
        const double left = std::max(first.Left, last.Left), right = std::min(first.Right, last.Right);
        if (!(left < right) || !std::isfinite(left) || !std::isfinite(right))
            return {0, 0};
        constexpr double Far = 1 << 30;
        return {static_cast<int>(std::ceil(std::clamp(left, -Far, Far))),
                static_cast<int>(std::floor(std::clamp(right, -Far, Far)))};
    }
};

} // namespace

std::vector<PixelRect> CoveredWhole(Vec2 size, const CornerRadii& radii, const PixelMap& toDevice, PixelRect within,
                                    int rows)
{
    std::vector<PixelRect> covered;
    const auto toShape = Inverted(toDevice);
    if (!toShape || within.IsEmpty() || rows < 1)
        return covered;
    const Rows along(*toShape);
    // A cross between the corners.
    const double corner = std::max({radii.x, radii.y, radii.z, radii.w});
    const auto inset = [](double left, double top, double right, double bottom) {
        return Rect{{left + Margin, top + Margin}, {right - Margin, bottom - Margin}};
    };
    const Rect tall = inset(corner, 0, size.x - corner, size.y);
    const Rect wide = inset(0, corner, size.x, size.y - corner);
    for (int top = within.Top; top < within.Bottom; top += rows) {
        const int bottom = std::min(top + rows, within.Bottom);
        auto [left, right] = along.Columns(top, bottom, tall);
        const auto [wideLeft, wideRight] = along.Columns(top, bottom, wide);
        const bool hasTall = left < right, hasWide = wideLeft < wideRight;
        if (hasTall && hasWide && wideLeft <= right && wideRight >= left) {
            left = std::min(left, wideLeft);
            right = std::max(right, wideRight);
        } else if (!hasTall || (hasWide && wideRight - wideLeft > right - left)) {
            left = wideLeft;
            right = wideRight;
        }
        const PixelRect band = PixelRect{left, top, right, bottom}.Intersection(within);
        if (!band.IsEmpty())
            covered.push_back(band);
    }
    return covered;
}

} // namespace Quorvel::Host
