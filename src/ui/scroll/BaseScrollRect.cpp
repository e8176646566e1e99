/*
 * Keeps a scroll view to one axis and turns wheel movement into a fixed step along it.
 */
#include "ui/scroll/BaseScrollRect.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

void BaseScrollRect::Describe(Type<BaseScrollRect>& type)
{
    type.Base<ScrollView>()
        .Field("direction", &BaseScrollRect::Direction, &BaseScrollRect::SetDirection)
        .Field("velocityMultiplier", &BaseScrollRect::_velocityMultiplier);
}

void BaseScrollRect::SetDirection(ScrollDirection direction)
{
    MoveOnlyAlong(AxisOf(direction));
}

Vec2 BaseScrollRect::WheelStep(Vec2 scrollDelta)
{
    const Vec2 delta{scrollDelta.x, -scrollDelta.y};
    const int axis = ScrollAxis();
    // The larger component wins and a tie goes to the view's own axis: on a vertical view {3, -1}
    // becomes {3, 1} and steps by +sensitivity.
    const float dominant = std::abs(delta[1 - axis]) > std::abs(delta[axis]) ? delta[1 - axis] : delta[axis];
    Vec2 step{0, 0};
    step[axis] = glm::sign(dominant) * ScrollSensitivity();
    return step;
}

} // namespace Quorvel::Game
