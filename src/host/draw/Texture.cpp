#include "host/draw/Texture.h"

#include "host/draw/Painter.h"
#include "host/draw/Sprite.h"
#include "host/scene/Engine.h"

#include <algorithm>

namespace Quorvel::Host {

Texture::Texture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

void Texture::SetLayers(std::vector<Layer> layers)
{
    if (layers == _layers)
        return;
    _layers = std::move(layers);
    Changed();
    Engine::RequestRedraw();
}

void Texture::PaintOn(Bitmap& target) const
{
    const auto painter = Painter::On(target);
    const Vec2 page{static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    const Affine toPage = Affine::From({0, 0}, 0, page / Size());
    for (const Layer& layer : _layers) {
        const auto raster = layer.Art->RasterOnPage(target.Width(), target.Height(), toPage * layer.ToTexture);
        painter->Draw(*layer.Dye.Apply(raster), {{0, 0}, page}, Flipped({0, page.y}), Paint::Solid(layer.Tint));
    }
}

} // namespace Quorvel::Host
