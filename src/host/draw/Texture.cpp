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
    std::vector<Sprite::OnPage> sprites;
    for (const Layer& layer : _layers)
        sprites.push_back({layer.Art.get(), toPage * layer.ToTexture});
    const auto rasters = Sprite::RastersOnPage(target.Width(), target.Height(), sprites);
    for (std::size_t i = 0; i < _layers.size(); ++i)
        painter->Draw(*_layers[i].Dye.Apply(rasters[i]), {{0, 0}, page}, Flipped({0, page.y}),
                      Paint::Solid(_layers[i].Tint));
}

} // namespace Quorvel::Host
