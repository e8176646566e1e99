#pragma once

#include "host/assets/Asset.h"
#include "host/draw/Picture.h"

#include <string_view>

namespace Quorvel::Host {

/// A piece of SVG art.
class Sprite final : public Asset, public Picture
{
public:
    /// Throws when the text is not an SVG with a size. It cannot refer to other files.
    explicit Sprite(std::string_view svg);
    ~Sprite() override;

    Vec2 Size() const override { return _size; }
    /// The sprite as it falls on a page of width x height pixels, to a fraction of a pixel, so that layers drawn apart
    /// fit together. The transform starts from the SVG's own units. Cached.
    std::shared_ptr<const Raster> RasterOnPage(int width, int height, const Affine& toPage) const;

private:
    struct Document;

    void PaintOn(Bitmap& target) const override;
    void PaintThrough(Bitmap& target, const Affine& toTarget) const;

    std::unique_ptr<Document> _document;
    Vec2 _size{0, 0};
};

} // namespace Quorvel::Host
