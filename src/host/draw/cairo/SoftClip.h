#pragma once

/// Private to host/draw: what a clip that is not made of upright boxes lets through of each pixel.

#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/frame/PixelRect.h"

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quorvel::Host {

/// How much of each pixel a turned mask, or a hole of a rounded or turned shape, lets through, out of 255, together
/// with the clips of that kind it lies inside. Cairo traces it once, over all it reaches on the target, so that no clip
/// of boxes painted under it changes what it lets through; only when something is painted under it.
class SoftClip
{
public:
    /// The outline, in device pixels, inside it or outside it (`hole`), within what `beneath` lets through. Takes the
    /// path.
    SoftClip(cairo_path_t* outline, bool hole, std::shared_ptr<SoftClip> beneath, PixelRect page);
    ~SoftClip();
    SoftClip(const SoftClip&) = delete;
    SoftClip& operator=(const SoftClip&) = delete;

    /// Where what it lets through varies; elsewhere it lets through `Outside()`.
    const PixelRect& Area() const { return _area; }
    /// Nothing outside the area for a mask, everything for holes alone.
    std::uint8_t Outside() const { return _outside; }
    /// What it lets through of row y of the area, from its left; traced the first time.
    const std::uint8_t* Row(int y);
    /// Clips Cairo to it, with the clips beneath, as Cairo clipped to each; the context's user space is in the target's
    /// pixels.
    void ClipOn(cairo_t* cairo) const;

private:
    void Trace();

    cairo_path_t* _outline;
    PixelRect _page;
    bool _hole;
    std::shared_ptr<SoftClip> _beneath;
    // Where the outline reaches on the page.
    PixelRect _reach;
    PixelRect _area;
    std::uint8_t _outside;
    std::vector<std::uint8_t> _through;
    int _stride = 0;
    bool _traced = false;
};

/// A clear picture the size of the target and a context on it, where a call under a clip not made of boxes is painted
/// before it is put on through the clip. Kept from one call to the next, and left clear.
struct ClearLayer
{
    Bitmap Pixels;
    CairoContext Context;
};

ClearLayer& LayerFor(int width, int height);

/// What the layer holds in the boxes, over the target's pixels through what the clip lets through of each, or whole
/// with no clip.
void PutLayerOn(Bitmap& target, const ClearLayer& layer, std::span<const PixelRect> boxes, SoftClip* through);

/// Clears the boxes of the layer again.
void Clear(ClearLayer& layer, std::span<const PixelRect> boxes);

} // namespace Quorvel::Host
