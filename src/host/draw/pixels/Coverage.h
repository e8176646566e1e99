#pragma once

/// Private to host/draw: putting pixels on through a mask of how much of each a shape covers, rounded as Cairo has them
/// composited, for the fills that the painter has Cairo work out only the mask of.

#include <cstdint>

namespace Quorvel::Host {

/// Each source pixel over the one beneath, through its coverage: as a picture or a translucent colour is filled.
/// `opaque` when every source pixel is.
void OverThrough(std::uint32_t* pixels, const std::uint8_t* coverage, const std::uint32_t* source, bool opaque,
                 int count);
void OverThrough(std::uint32_t* pixels, const std::uint8_t* coverage, std::uint32_t color, int count);

/// An opaque colour through its coverage, as Cairo fills an outline with one: whole where the shape covers a pixel
/// whole, elsewhere between it and what is beneath.
void BetweenThrough(std::uint32_t* pixels, const std::uint8_t* coverage, std::uint32_t color, int count);

/// Source pixels faded by `alpha` out of 255 over those beneath, as a picture is composited at its own size on whole
/// pixels; at 255 copied, when `opaque` says every source pixel is.
void PutOn(std::uint32_t* pixels, const std::uint32_t* source, std::uint32_t alpha, bool opaque, int count);

/// Each source pixel over the one beneath, whole.
void OverWhole(std::uint32_t* pixels, const std::uint32_t* source, int count);

} // namespace Quorvel::Host
