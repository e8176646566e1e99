#pragma once

#include "host/draw/Material.h"
#include "host/draw/Picture.h"

namespace Quorvel::Host {

class Sprite;

/// What a camera renders into. It keeps the sprites that the camera saw rather than pixels, so a render is nearly free
/// and is sharp at whatever size it is shown.
class Texture final : public Picture
{
public:
    struct Layer
    {
        std::shared_ptr<const Sprite> Art;
        /// From the sprite's own units to the texture's pixels.
        Affine ToTexture;
        Color Tint;
        Material Dye;

        bool operator==(const Layer&) const = default;
    };

    Texture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Back to front.
    const std::vector<Layer>& Layers() const { return _layers; }
    void SetLayers(std::vector<Layer> layers);
    /// Leaves it transparent and frees all that it held. It can be rendered into again.
    void DiscardContents() { SetLayers({}); }

private:
    std::shared_ptr<const Raster> Rasterise(int width, int height) const override;
    bool Prepare(int width, int height) const override;

    int _width;
    int _height;
    std::vector<Layer> _layers;
};

} // namespace Quorvel::Host
