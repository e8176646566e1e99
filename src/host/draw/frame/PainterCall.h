#pragma once

#include "host/draw/Painter.h"

#include <cstdint>

namespace Quorvel::Host {

/// One call made to a painter, with its arguments, as kept by a painter that stands in front of another.
struct PainterCall
{
    enum class Kind : std::uint8_t
    {
        Fill,
        Stroke,
        Shadow,
        Draw,
        PushClip,
        PushHole,
        PopClip
    };

    Kind What = Kind::Fill;
    RoundedRect Shape;
    Affine ToDevice;
    Paint Colors;
    // A stroke's width or a shadow's blur.
    float Amount = 0;
};

} // namespace Quorvel::Host
