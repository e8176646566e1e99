#pragma once

#include "host/scene/Node.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {
class RoundedImage;
}

namespace Quorvel::Game {

/// Lets touches fall through the holes of a dark layer.
class CutoutRaycastFilterExt final : public Component, public ITouchFilter
{
public:
    static void Describe(Type<CutoutRaycastFilterExt>& type);

    std::vector<Handle<RoundedImage>> TargetCutouts() const { return _cutouts; }
    /// As long as one hole is shown, all of them let touches through.
    bool IsTouchPointValid(Vec2 screenPoint) const override;

private:
    std::vector<Handle<RoundedImage>> _cutouts;
};

} // namespace Quorvel::Game
