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

    bool operator==(const PainterCall& other) const
    {
        return What == other.What && Shape.Bounds == other.Shape.Bounds && Shape.Radii == other.Shape.Radii &&
               ToDevice == other.ToDevice && Colors.From == other.Colors.From && Colors.To == other.Colors.To &&
               Colors.Angle == other.Colors.Angle && Amount == other.Amount;
    }
};

/// How what the painter puts down for a call, inside the clip it is painted under, depends on that clip.
enum class ClipDependence : std::uint8_t
{
    /// Not at all: the call can be cut anywhere.
    None,
    /// An outline traced under a clip that cuts it at a side may come out a shade different along the cut; cut above
    /// or below, it does not.
    Sides,
    /// Sampled between pixels from the middle of what the clip lets through: painted whole, or cut only well inside.
    Middle
};

/// For the software painter, under any clip. `picture` is the raster a drawing call shows.
ClipDependence DependenceOnClip(const PainterCall& call, const Raster* picture);

} // namespace Quorvel::Host
