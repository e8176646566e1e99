#include "host/draw/DrawContext.h"

#include "host/draw/Picture.h"

#include <cmath>

namespace Quorvel::Host {

namespace {

// How far a raster may be enlarged before it looks soft.
constexpr float Stretch = 1.3f;
// In square screen units, a third of the screen.
constexpr float BackdropArea = 700'000;

bool Same(Vec2 a, Vec2 b)
{
    return std::abs(a.x - b.x) <= 1e-4f * a.x && std::abs(a.y - b.y) <= 1e-4f * a.y;
}

bool Serves(Vec2 raster, Vec2 shown)
{
    return raster.x * Stretch >= shown.x && raster.y * Stretch >= shown.y;
}

} // namespace

Vec2 SteadyResolution::Choose(Vec2 shown, Vec2 resting, DrawContext& context)
{
    const bool first = _held.x == 0;
    const bool still = Same(shown, _shown);
    // A size of its own that changes, as a card that opens out, is no more where it ends than a scale that changes:
    // a raster made for each frame's size came a frame late and was thrown away.
    const bool settled = Same(resting, _resting);
    _shown = shown;
    _resting = resting;

    if (!context.MayStretch || still || (settled && Same(shown, resting))) {
        if (!Same(shown, _held))
            _held = shown;
    } else if (first) {
        _held = Serves(resting, shown) && Serves(shown, resting) ? resting : shown;
    } else if (!Serves(_held, shown)) {
        _held = Serves(resting, shown) ? resting : shown * Stretch;
    }
    context.Provisional |= !Same(shown, _held);
    return _held;
}

bool SteadyResolution::IsDrafted(Vec2 shown, float pixelScale)
{
    return shown.x * shown.y > BackdropArea * pixelScale * pixelScale;
}

std::shared_ptr<const Raster> SteadyResolution::RasterOf(const Picture& picture, Vec2 shown, Vec2 resting,
                                                         DrawContext& context)
{
    const Vec2 pixels = Choose(shown, resting, context);
    if (auto raster = context.MayStretch ? picture.RasterIfReady(pixels) : picture.RasterAt(pixels))
        return _last = std::move(raster);

    context.Provisional = true;
    if (!_last && IsDrafted(shown, context.PixelScale))
        _last = picture.DraftFor(pixels);
    return _last;
}

} // namespace Quorvel::Host
