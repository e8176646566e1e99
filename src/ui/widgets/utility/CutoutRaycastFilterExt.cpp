/*
 * Decides from a touch's world position whether the layer keeps it. IsTouchPointValid answers
 * true, so that the layer does, when the component is off, no cutout is shown or none contains the
 * point.
 */
#include "ui/widgets/utility/CutoutRaycastFilterExt.h"

#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

void CutoutRaycastFilterExt::Describe(Type<CutoutRaycastFilterExt>& type)
{
    type.Base<Component>().Field("cutouts", &CutoutRaycastFilterExt::_cutouts);
}

bool CutoutRaycastFilterExt::IsTouchPointValid(Vec2 screenPoint) const
{
    // A null entry counts as neither shown nor touched.
    const auto shown = [](const auto& cutout) { return cutout && cutout->IsActiveAndEnabled(); };
    const auto touched = [point = Screen::ToWorld(screenPoint)](const auto& cutout) {
        return cutout && cutout->GetNode().ContainsWorldPoint(point);
    };
    return !IsActiveAndEnabled() || std::ranges::none_of(_cutouts, shown) || std::ranges::none_of(_cutouts, touched);
}

} // namespace Quorvel::Game
