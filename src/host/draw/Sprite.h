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

    /// A sprite, and the way from the SVG's own units to a page's pixels.
    struct OnPage
    {
        const Sprite* Art;
        Affine ToPage;
    };
    /// The sprites as they fall on a page of width x height pixels, to a fraction of a pixel, so that layers drawn
    /// apart fit together. Cached; those that are not yet are drawn side by side, on threads that end with the call.
    static std::vector<std::shared_ptr<const Raster>> RastersOnPage(int width, int height,
                                                                    const std::vector<OnPage>& sprites);

private:
    struct Document;

    void PaintOn(Bitmap& target) const override;
    std::shared_ptr<const Raster> DrawOnPage(int width, int height, const Affine& toPage) const;
    void PaintThrough(Bitmap& target, const Affine& toTarget) const;

    std::unique_ptr<Document> _document;
    Vec2 _size{0, 0};
};

} // namespace Quorvel::Host
