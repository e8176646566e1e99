#include "host/draw/frame/PainterCall.h"

#include "host/draw/cairo/PaintPaths.h"

namespace Quorvel::Host {

// As the painter's table says for the path the call takes.
ClipDependence DependenceOnClip(const PainterCall& call, const Raster* picture, bool softClip)
{
    using Kind = PainterCall::Kind;
    if (call.What > Kind::Draw)
        return ClipDependence::None;
    const auto placed = Place(call.What == Kind::Draw ? RoundedRect{call.Shape.Bounds} : call.Shape, call.ToDevice);
    // Nothing is drawn.
    if (!placed)
        return ClipDependence::None;
    Operation what = Operation::Picture;
    std::pair<Source, Transform> kind;
    switch (call.What) {
    case Kind::Fill:
        what = Operation::Fill;
        kind = FillKind(what, *placed, call.Colors);
        break;
    case Kind::Stroke:
        what = Operation::Stroke;
        kind = FillKind(what, *placed, call.Colors);
        break;
    case Kind::Shadow:
        what = Operation::Shadow;
        kind = ShadowKind(*placed, call.ToDevice);
        break;
    default:
        kind = PictureKind(picture, call.Colors, *placed, call.Shape.Bounds, call.ToDevice);
        break;
    }
    const PathChoice choice = ChoosePath(what, kind.first, kind.second);
    return softClip ? choice.UnderAnyClip : choice.UnderBoxes;
}

} // namespace Quorvel::Host
