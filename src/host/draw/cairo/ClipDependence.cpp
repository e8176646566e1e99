#include "host/draw/frame/PainterCall.h"

#include "host/draw/cairo/PaintPaths.h"

namespace Quorvel::Host {

// As the painter's table says for the path the call takes.
ClipDependence DependenceOnClip(const PainterCall& call, const Raster* picture)
{
    const auto choice = ChoiceFor(call, picture);
    // Nothing is drawn, or it only opens or closes a clip.
    if (!choice)
        return ClipDependence::None;
    return choice->Dependence;
}

} // namespace Quorvel::Host
