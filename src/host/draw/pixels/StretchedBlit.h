#pragma once

/// Private to host/draw: pictures stretched upright or mirrored with smoothing, each sample placed by the transform
/// alone.

#include "host/draw/pixels/TurnedBlit.h"

#include <optional>

namespace Quorvel::Host {

/// How a stretched picture ends at its edges.
enum class PictureEdges : std::uint8_t
{
    /// Beyond its stored part it is transparent, so its outermost pixels fade out over half a pixel.
    Fading,
    /// Its outermost pixels reach on: for an opaque picture, which must not show a seam. The clip is to keep to where
    /// the stored part lands.
    Kept
};

/// A fraction out of 255 for each pixel of an area of the target, each pixel put on through its own in place of the
/// paint's alpha.
struct PixelFractions
{
    const std::uint8_t* Bytes = nullptr;
    int Stride = 0;
    PixelRect Area;
};

/// Puts the picture's stored part over the target within the boxes, which must not overlap, multiplied by alpha,
/// stretched and smoothed between its four nearest pixels. `toPicture` takes device pixels to those of the stored part
/// and only scales, mirrors and moves them. Each pixel comes out as Cairo paints it with that source matrix, alpha and
/// a bilinear filter when painting the whole picture, whatever the clip: the samples are placed at the middle of where
/// the picture lands on the whole target. Each row of the picture is stretched across once, and rows of the target
/// are blended between two of those. False, with nothing drawn, when the map turns or is degenerate.
/// With `through`, the boxes lie inside its area, and kept edges reach on to every pixel the stored part touches, for
/// the fractions to end it. With `tint`, the picture as `Tinted` makes it with that colour (`TintOf`), each row
/// tinted as it is read, with no tinted copy.
bool BlitStretched(Bitmap& target, std::span<const PixelRect> clip, const Raster& picture, const PixelMap& toPicture,
                   double alpha, PictureEdges edges, const PixelFractions* through = nullptr,
                   std::optional<std::uint32_t> tint = std::nullopt);

} // namespace Quorvel::Host
