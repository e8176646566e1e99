#include "host/draw/pixels/PixelSampling.h"

#include <cmath>
#include <limits>

namespace Quorvel::Host {

namespace {

Fixed ToFixed(double value)
{
    return static_cast<Fixed>(std::nearbyint(std::clamp(value, -32767.0, 32767.0) * FixedOne));
}

// The map in fixed point as Cairo makes it for the sampler: the whole part of the offset taken out, then, if asked,
// the translation corrected so that the middle of what is drawn lands where the exact map puts it.
FixedMap ToFixedMap(const cairo_matrix_t& exact, double middleX, double middleY, bool correctMiddle)
{
    cairo_matrix_t map = exact;
    FixedMap fixed;
    if (map.x0 != 0 || map.y0 != 0) {
        // Of the offsets that leave either coordinate where it is, the smallest.
        double tx = map.x0, ty = map.y0;
        double norm = std::max(std::abs(tx), std::abs(ty));
        for (int i = -1; i < 2; i += 2)
            for (int j = -1; j < 2; j += 2) {
                double det = (map.xx + i) * (map.yy + j) - map.xy * map.yx;
                if (std::abs(det) < std::numeric_limits<double>::epsilon())
                    continue;
                double x = map.y0 * map.xy - map.x0 * (map.yy + j);
                double y = map.x0 * map.yx - map.y0 * (map.xx + i);
                det = 1 / det;
                x *= det;
                y *= det;
                if (const double candidate = std::max(std::abs(x), std::abs(y)); norm > candidate) {
                    norm = candidate;
                    tx = x;
                    ty = y;
                }
            }
        tx = std::floor(tx);
        ty = std::floor(ty);
        fixed.OffsetX = static_cast<int>(-tx);
        fixed.OffsetY = static_cast<int>(-ty);
        cairo_matrix_translate(&map, tx, ty);
    }

    fixed.X[0] = ToFixed(map.xx);
    fixed.X[1] = ToFixed(map.xy);
    fixed.X[2] = ToFixed(map.x0);
    fixed.Y[0] = ToFixed(map.yx);
    fixed.Y[1] = ToFixed(map.yy);
    fixed.Y[2] = ToFixed(map.y0);
    cairo_matrix_t inverse = map;
    if (!correctMiddle || cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return fixed;
    for (int round = 0; round < 5; ++round) {
        const auto [fx, fy] = fixed.At(ToFixed(middleX), ToFixed(middleY));
        double x = static_cast<double>(fx) / FixedOne, y = static_cast<double>(fy) / FixedOne;
        cairo_matrix_transform_point(&inverse, &x, &y);
        x -= middleX;
        y -= middleY;
        cairo_matrix_transform_distance(&map, &x, &y);
        const Fixed dx = ToFixed(x), dy = ToFixed(y);
        fixed.X[2] -= dx;
        fixed.Y[2] -= dy;
        if (dx == 0 && dy == 0)
            break;
    }
    return fixed;
}

// The device pixels whose middles lie in the picture grown by the margin, in its own pixels, all round: rounded to
// the nearest pixel, not outwards, as Cairo leaves out a sliver of less than half a pixel.
PixelRect Reach(const cairo_matrix_t& toPicture, int width, int height, double margin)
{
    cairo_matrix_t toDevice = toPicture;
    cairo_matrix_invert(&toDevice);
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    const double low = 0 - margin, wide = width + margin, high = height + margin;
    for (const auto& [cornerX, cornerY] : {std::pair{low, low}, {wide, low}, {low, high}, {wide, high}}) {
        double x = cornerX, y = cornerY;
        cairo_matrix_transform_point(&toDevice, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    static constexpr double Far = 1 << 30;
    const auto near = [](double value) { return static_cast<int>(std::clamp(std::floor(value + 0.5), -Far, Far)); };
    return {near(left), near(top), near(right), near(bottom)};
}

Fixed FloorDivide(Fixed a, Fixed b)
{
    const Fixed quotient = a / b;
    return quotient - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

Fixed CeilDivide(Fixed a, Fixed b)
{
    return -FloorDivide(-a, b);
}

} // namespace

std::optional<Landing> LandingOf(const Bitmap& target, std::span<const PixelRect> clip, const cairo_matrix_t& toPicture,
                                 int width, int height, double alpha, const Placing& placing)
{
    const std::uint32_t alpha8 = AlphaByte(alpha);
    if (alpha8 == 0 || width == 0 || height == 0 || clip.empty())
        return std::nullopt;
    Landing landing;
    landing.Alpha = alpha8;

    // What is drawn: the bitmap, the clip and what the picture can reach.
    PixelRect clipBounds = clip.front();
    for (const PixelRect& box : clip)
        clipBounds = clipBounds.Union(box);
    const PixelRect whole =
        PixelRect{0, 0, target.Width(), target.Height()}.Intersection(Reach(toPicture, width, height, placing.Margin));
    landing.Bounded = whole.Intersection(clipBounds);
    if (std::ranges::none_of(clip, [&](const PixelRect& box) { return !box.Intersection(landing.Bounded).IsEmpty(); }))
        return std::nullopt;
    // Made exact at the middle of where the picture lands on the whole target, not of what the clip lets through, so
    // that each sample is placed by the transform alone: cut by any clip, the picture keeps the pixels it has whole.
    landing.Map = ToFixedMap(toPicture, whole.Left + whole.Width() / 2.0, whole.Top + whole.Height() / 2.0,
                             placing.CorrectMiddle);
    return landing;
}

void Narrow(Fixed start, Fixed step, Fixed low, Fixed high, Fixed& first, Fixed& last)
{
    if (step == 0) {
        if (start < low || start > high)
            last = first - 1;
        return;
    }
    if (step > 0) {
        first = std::max(first, CeilDivide(low - start, step));
        last = std::min(last, FloorDivide(high - start, step));
    } else {
        first = std::max(first, CeilDivide(start - high, -step));
        last = std::min(last, FloorDivide(start - low, -step));
    }
}

} // namespace Quorvel::Host
