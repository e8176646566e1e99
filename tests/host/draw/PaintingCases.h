#pragma once

// What the painter's tests share: a small target, something to blend over, and clips given both to the painter and,
// the same, to Cairo, which draws the pictures to compare with.

#include "host/draw/Painter.h"

#include <cairo.h>
#include <functional>
#include <vector>

namespace Quorvel::Host::PaintingCases {

constexpr int Width = 300;
constexpr int Height = 200;
// From a space with y up to the bitmap's pixels.
inline const Affine ToDevice = Flipped({0, Height});
// In device pixels, y down.
inline const Rect Window = Rect::FromSize({40, 30}, {170, 120});

using CairoClip = std::function<void(cairo_t*)>;

struct Clipping
{
    const char* Name;
    std::function<void(Painter&)> Push;
    CairoClip Same;
    /// Whether it is made of boxes of whole pixels, under which the painter turns, stretches and smooths pictures
    /// itself; under another, Cairo does, and places its samples by the middle of what the clip lets through.
    bool Boxes = false;
};

/// No two neighbours alike, and translucent in places.
Bitmap Backdrop();
int Differences(const Bitmap& a, const Bitmap& b);
/// A rectangle of device pixels in the space with y up.
RoundedRect FromDevice(Rect rect);

/// Has Cairo draw on the target of Width x Height under the clip, with the painter's fill rule.
void DrawWithCairo(Bitmap& target, const std::function<void(cairo_t*)>& draw, const CairoClip& clip);

/// Cairo's clip to a rectangle of device pixels.
CairoClip CairoRectangle(Rect rect);
/// Clips that every painter test meets: none, the window, a hole of the window's shape, and a box turned by 20 degrees.
Clipping NoClip();
Clipping WindowClip();
Clipping HoleClip();
Clipping TurnedWindowClip();

/// `drawn` where the clip covers a pixel in part; elsewhere what a call drawn under the clip is to give: the same call
/// drawn whole, where the clip lets it through, and what was there before, where it does not.
Bitmap UnderClip(const Clipping& clipping, const Bitmap& whole, const Bitmap& before, const Bitmap& drawn);

/// What a call drawn under the clip is to give. One that the painter samples and traces itself, under a clip made of
/// boxes, is the call painted whole, inside the clip. A picture or shadow (`sampled`) under any other clip is the call
/// painted whole on nothing, put on through the clip as Cairo puts a picture on. Any other is as Cairo paints it under
/// the same clip.
Bitmap ExpectedUnder(const Clipping& clipping, bool paintersOwn,
                     const std::function<void(Bitmap&, const CairoClip&)>& paint, const Bitmap& drawn,
                     bool sampled = false);

/// A band across the whole width, through the middle of the window.
inline const Rect Band = Rect::FromSize({0, 70}, {Width, 45});
/// The clips a picture meets: those above, and a band in the window, as the renderer paints only rows that changed
/// inside a mask.
std::vector<Clipping> PictureClippings();

/// Where a picture stretched over the frame lands on the device, taken apart as the painter takes it.
struct Framing
{
    /// The frame's size in device pixels, and the picture's own.
    Vec2 Size, Own;
    /// The frame's top left corner, and its unit steps right and down, in device pixels.
    Vec2 TopLeft, Right, Down;
    /// Whether the picture's own size is at least a pixel off the frame's.
    bool Stretched;
};
Framing FramingOf(const Raster& raster, Rect frame, const Affine& toDevice);
/// Cairo's matrix turned as the frame is, then scaled if the picture is stretched.
void TurnLike(cairo_t* cairo, const Framing& framing);
/// Paints the raster at the matrix set, through the filter, with its edges stretched out and kept if asked.
void PaintRaster(cairo_t* cairo, const Raster& raster, cairo_filter_t filter, float alpha, bool keepEdges = false);

} // namespace Quorvel::Host::PaintingCases
