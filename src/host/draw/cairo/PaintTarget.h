#pragma once

/// Private to host/draw: what the software painter's paths draw on, and what they ask of Cairo's state.

#include "host/draw/Bitmap.h"
#include "host/draw/frame/PixelRect.h"

#include <cairo.h>
#include <optional>
#include <vector>

namespace Quorvel::Host {

class SoftClip;

/// The target and the Cairo context over it, whose transform, path and clip the painter has set for the call a path
/// is painting. A path that writes the target's pixels itself flushes Cairo's surface first and marks it changed after.
struct PaintTarget
{
    Bitmap& Pixels;
    cairo_t* Cairo;
    /// A clip not made of boxes, inside the boxes Cairo clips to: a fill's outline is traced through it.
    SoftClip* Soft = nullptr;
};

/// The clip as boxes of whole pixels, unless it has a curved or slanted edge.
std::optional<std::vector<PixelRect>> ClipBoxes(const PaintTarget& target);

/// The inverse that Cairo keeps, built up step by step as the transform was, not the transform inverted: the two can
/// differ in their last bits, and so put a sample on the other side of a step.
cairo_matrix_t CairosInverse(const PaintTarget& target);

/// Whether the transform turns what is drawn, with Cairo in a state to draw.
bool Turned(const PaintTarget& target, const cairo_matrix_t& toDevice);

} // namespace Quorvel::Host
