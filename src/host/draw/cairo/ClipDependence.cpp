#include "host/draw/frame/PainterCall.h"

#include "host/draw/cairo/Placed.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Host {

// What Cairo samples between pixels itself it places by the middle of what the clip lets through: a blend turned, a
// picture stretched and mirrored, a picture or shadow turned within a few degrees of upright or of a quarter turn, or
// any picture under a clip that is not made of upright rectangles. What the painter stretches or turns itself it
// samples by the transform alone.
ClipDependence DependenceOnClip(const PainterCall& call, const Raster* picture, bool softClip)
{
    using Kind = PainterCall::Kind;
    if (call.What > Kind::Draw)
        return ClipDependence::None;
    if (call.What == Kind::Draw && picture && Stretches(*picture, call.Shape.Bounds, call.ToDevice)) {
        const auto placed = Place({call.Shape.Bounds}, call.ToDevice);
        if (!placed)
            return ClipDependence::None;
        // Upright, the painter stretches it, but for an opaque one whose edges fall between pixels.
        if (!placed->Turn)
            return softClip || (picture->Opaque && !KeptEdges(*placed, *picture)) ? ClipDependence::Middle
                                                                                  : ClipDependence::None;
        if (call.ToDevice.X.y == 0 && call.ToDevice.Y.x == 0)
            return ClipDependence::Middle;
    }
    const Vec2 across = call.ToDevice.X;
    const bool upright = across.y == 0 && call.ToDevice.Y.x == 0;
    if (call.What == Kind::Fill || call.What == Kind::Stroke) {
        if (!upright && !call.Colors.IsSolid())
            return ClipDependence::Middle;
        // Pixel by pixel only when it is a square-cornered upright fill; any other outline Cairo traces.
        return call.What == Kind::Fill && upright && call.Shape.Radii == CornerRadii{0} ? ClipDependence::None
                                                                                        : ClipDependence::Sides;
    }
    if (upright)
        return ClipDependence::None;
    // The painter's turned blits leave to Cairo what lies within a degree of upright or of a quarter turn; this leaves
    // it a few degrees more.
    const float least = std::min(std::abs(across.x), std::abs(across.y));
    if (softClip || least < std::max(std::abs(across.x), std::abs(across.y)) / 16)
        return ClipDependence::Middle;
    return ClipDependence::None;
}

} // namespace Quorvel::Host
