/*
 * Works out where shapes and pictures land in device pixels, without drawing. `Place` comes first:
 * it gives an upright shape a box on whole pixels, and any other an unsnapped box at the origin
 * with a matrix to the device. `Straightened` drops that matrix where it only mirrors onto whole
 * pixels. `KeptEdges` rounds what `StoredEdges` computes from a placed box.
 */
#include "host/draw/cairo/Placed.h"

#include <cmath>

namespace Quorvel::Host {

std::optional<Placed> Place(const RoundedRect& shape, const Affine& toDevice)
{
    // Local y points up, so the top left takes `Max.y` and `down` is the negated Y axis.
    const Vec2 scale = AxisScale(toDevice);
    const Vec2 size = shape.Bounds.Size() * scale;
    const Vec2 topLeft = toDevice.Point({shape.Bounds.Min.x, shape.Bounds.Max.y});
    const Vec2 right = toDevice.X / scale.x;
    const Vec2 down = -toDevice.Y / scale.y;
    // Written as a negated test so that NaN, as from dividing by a zero scale, is turned down too.
    if (!(size.x > 0.1f && size.y > 0.1f && std::abs(right.x * down.y - right.y * down.x) > 1e-3f) ||
        !std::isfinite(topLeft.x + topLeft.y + size.x + size.y))
        return std::nullopt;

    Placed placed;
    placed.Scale = std::min(scale.x, scale.y);
    if (std::abs(right.y) + std::abs(down.x) < 1e-5f && right.x > 0 && down.y > 0) {
        // At least one pixel each way: 10.5 to 10.9 snaps to 11 and 11, and becomes 11 to 12.
        placed.Box = {Snap(topLeft), glm::max(Snap(topLeft + size), Snap(topLeft) + 1.0f)};
    } else {
        placed.Box = {{0, 0}, size};
        // The axes have unit length, since `Box` already holds the scale.
        placed.Turn = {right.x, right.y, down.x, down.y, topLeft.x, topLeft.y};
    }
    const float roundest = std::min(placed.Box.Width(), placed.Box.Height()) / 2;
    placed.Radii = glm::clamp(shape.Radii * placed.Scale, 0.0f, roundest);
    return placed;
}

std::optional<Placed> Straightened(const Placed& placed)
{
    if (!placed.Turn)
        return placed;
    const cairo_matrix_t& turn = *placed.Turn;
    if (turn.xy != 0 || turn.yx != 0 || std::abs(turn.xx) != 1 || std::abs(turn.yy) != 1 ||
        placed.Radii != CornerRadii{0})
        return std::nullopt;
    const Vec2 a{turn.x0 + turn.xx * placed.Box.Min.x, turn.y0 + turn.yy * placed.Box.Min.y};
    const Vec2 b{turn.x0 + turn.xx * placed.Box.Max.x, turn.y0 + turn.yy * placed.Box.Max.y};
    // Mirroring swaps the corners: with `xx` -1 and `x0` 30, 0 to 20 lands on 30 to 10.
    const Rect box{glm::min(a, b), glm::max(a, b)};
    if (box.Min != glm::floor(box.Min) || box.Max != glm::floor(box.Max))
        return std::nullopt;
    return Placed{box, CornerRadii{0}, placed.Scale, std::nullopt};
}

bool Stretches(const Raster& raster, Rect frame, const Affine& toDevice)
{
    const Vec2 size = frame.Size() * AxisScale(toDevice);
    return std::abs(static_cast<float>(raster.Width) - size.x) >= 1 ||
           std::abs(static_cast<float>(raster.Height) - size.y) >= 1;
}

std::array<double, 4> StoredEdges(const Placed& placed, const Raster& raster)
{
    // `Width` spans the whole frame, `Ink` only the stored part: 50 pixels over 100 give a scale
    // of 2, so `Left` 5 lands 10 in.
    const double scaleX = placed.Box.Width() / static_cast<float>(raster.Width);
    const double scaleY = placed.Box.Height() / static_cast<float>(raster.Height);
    return {placed.Box.Min.x + scaleX * raster.Left, placed.Box.Min.y + scaleY * raster.Top,
            placed.Box.Min.x + scaleX * (raster.Left + raster.Ink.Width()),
            placed.Box.Min.y + scaleY * (raster.Top + raster.Ink.Height())};
}

std::optional<PixelRect> KeptEdges(const Placed& placed, const Raster& raster)
{
    // Cairo takes a clip within a hair of whole pixels for whole ones.
    const std::array<double, 4> edges = StoredEdges(placed, raster);
    int whole[4];
    for (int index = 0; index < 4; ++index) {
        const double nearest = std::round(edges[index]);
        // The bound on `nearest` also keeps the cast to int in range.
        if (std::abs(edges[index] - nearest) > 1.0 / 1024 || std::abs(nearest) > FarAway)
            return std::nullopt;
        whole[index] = static_cast<int>(nearest);
    }
    return PixelRect{whole[0], whole[1], whole[2], whole[3]};
}

} // namespace Quorvel::Host
