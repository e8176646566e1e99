/*
 * Holds sprites with their transforms, tints and dyes, and makes pixels from them only when a
 * raster of some size is wanted. A changed list is announced through Changed and a redraw request;
 * Rasterise then draws each layer at page size and paints them in order into a bitmap cropped to
 * their joint ink.
 */
#include "host/draw/Texture.h"

#include "host/draw/Painter.h"
#include "host/draw/Sprite.h"
#include "host/scene/Engine.h"

#include <algorithm>

namespace Quorvel::Host {

// At least 1 a side, since the page scale divides by Size().
Texture::Texture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

void Texture::SetLayers(std::vector<Layer> layers)
{
    if (layers == _layers)
        return;
    _layers = std::move(layers);
    Changed();
    Engine::RequestRedraw();
}

bool Texture::Prepare(int width, int height) const
{
    const Affine toPage = Affine::From({0, 0}, 0, Vec2{width, height} / Size());
    bool ready = true;
    // `&=` does not stop early, so later layers are prepared even after one is not ready.
    for (const Layer& layer : _layers)
        ready &= layer.Art->PrepareOnPage(width, height, toPage * layer.ToTexture);
    return ready;
}

std::shared_ptr<const Raster> Texture::Rasterise(int width, int height) const
{
    // Even for a caller that waits, the layers are drawn side by side.
    Prepare(width, height);

    const Vec2 page{width, height};
    const Affine toPage = Affine::From({0, 0}, 0, page / Size());
    std::vector<std::shared_ptr<const Raster>> layers;
    // Inside out at first; ink across 10 to 30 and 20 to 50 gives 10 and 50.
    int left = width, top = height, right = 0, bottom = 0;
    for (const Layer& layer : _layers) {
        const Raster& drawn =
            *layers.emplace_back(layer.Dye.Apply(layer.Art->RasterOnPage(width, height, toPage * layer.ToTexture)));
        // Left out of the bounds only: it stays in `layers`, so each index still matches its tint.
        if (drawn.Ink.Pixels().empty())
            continue;
        left = std::min(left, drawn.Left);
        top = std::min(top, drawn.Top);
        right = std::max(right, drawn.Left + drawn.Ink.Width());
        bottom = std::max(bottom, drawn.Top + drawn.Ink.Height());
    }

    Bitmap part(right - left, bottom - top);
    if (!part.Pixels().empty()) {
        const auto painter = Painter::On(part);
        for (std::size_t i = 0; i < layers.size(); ++i)
            painter->Draw(*layers[i], {{0, 0}, page}, Flipped({-left, height - top}), Paint::Solid(_layers[i].Tint));
    }
    return Raster::OnPage(std::move(part), left, top, width, height);
}

} // namespace Quorvel::Host
