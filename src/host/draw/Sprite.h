#pragma once

#include "host/assets/Asset.h"
#include "host/draw/Photograph.h"
#include "host/draw/Picture.h"

#include <atomic>
#include <string_view>

namespace Quorvel::Host {

/// A piece of SVG art. It keeps only the text, which is a fraction of the size of a parsed document and can be drawn
/// by several threads at once.
class Sprite final : public Asset, public Picture
{
public:
    /// Throws when the text is not an SVG with a size. It cannot refer to other files.
    explicit Sprite(std::string svg);

    Vec2 Size() const override { return _size; }
    std::shared_ptr<const Raster> DraftFor(Vec2 pixels) const override;

    /// The sprite as it falls on a page of width x height pixels, to a fraction of a pixel, so that layers drawn apart
    /// fit together. `toPage` starts from the SVG's own units. Cached.
    std::shared_ptr<const Raster> RasterOnPage(int width, int height, const Affine& toPage) const;
    /// Has that raster made in the background. True once it is there.
    bool PrepareOnPage(int width, int height, const Affine& toPage) const;
    /// Has the draft that DraftFor would give for that size made in the background, unless the raster itself is
    /// there. For large art about to be shown, whose first frame would otherwise wait for librsvg. It is dropped
    /// unless a frame asks for it within `frames` frames, as RasterWorkers::Prepare says.
    void PrepareDraft(Vec2 pixels, int frames = 1) const;
    /// Has the raster of that size and its draft made in the background for the frame after the next, unless they are
    /// quick to make or there: for art already read whose load completes then. What is not asked for by then, or
    /// within `frames` frames, is dropped.
    void PrepareAhead(Vec2 pixels, int frames = 2) const;
    /// Has the raster of that size made in the background if it is one drawn on the spot, and is neither kept nor
    /// there: for an icon about to be shown. What the next frame does not ask for is dropped.
    void PrepareIcon(Vec2 pixels) const;

private:
    struct Drawing;
    struct Header;
    struct Document;

    /// Throws as the constructor says.
    static Header HeaderOf(std::string_view svg);

    std::shared_ptr<const Raster> Rasterise(int width, int height) const override;
    bool Prepare(int width, int height) const override;
    /// Small art at a small size, without patterns, is drawn on the spot, and is not worth a frame's delay.
    bool IsQuick(int width, int height) const;
    /// Has what RasterAt would give for that size made in the background, unless it is quick to make. A draft's
    /// reading is kept for the full size drawn after it.
    void PrepareFilling(Vec2 pixels, int frames, bool draft = false) const;
    Drawing OnPage(int width, int height, const Affine& toPage) const;
    Drawing Filling(int width, int height) const;
    /// What a draft of that size is drawn by.
    Drawing Drafting(int width, int height) const;

    std::shared_ptr<const std::string> _svg;
    Vec2 _size{0, 0};
    /// Art that is only a photograph is shrunk without librsvg.
    std::optional<PhotographText> _photograph;
    std::shared_ptr<Document> _document;
    /// The hash of the text, by which small rasters outlive the sprite for the next sprite of the same art.
    std::size_t TextKey() const;

    /// Worked out on first use, which most large art never makes: the text is as large as the art. Nought until then.
    mutable std::atomic<std::size_t> _text = 0;
    /// librsvg fills a pattern slowly whatever the art's size: a thumbnail of 4 KB took it 9 ms. Looked for only in
    /// text small enough to be drawn on the spot, the one use of it.
    bool _patterned = false;
};

} // namespace Quorvel::Host
