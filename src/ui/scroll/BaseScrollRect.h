#pragma once

#include "host/ui/ScrollView.h"

namespace Quorvel::Game {

enum class ScrollDirection
{
    Vertical,
    Horizontal
};
QUORVEL_ENUM(ScrollDirection, Vertical, Horizontal)

/// The component of a 2D vector that moves: 1 for vertical, 0 for horizontal.
constexpr int AxisOf(ScrollDirection direction)
{
    return direction == ScrollDirection::Vertical ? 1 : 0;
}

/// The game's own scroll view: one axis, a tunable fling, and a fixed step for each turn of the wheel.
class BaseScrollRect : public ScrollView
{
public:
    static void Describe(Type<BaseScrollRect>& type);

    ScrollDirection Direction() const { return Vertical() ? ScrollDirection::Vertical : ScrollDirection::Horizontal; }
    void SetDirection(ScrollDirection direction);
    int ScrollAxis() const { return AxisOf(Direction()); }

    float VelocityMultiplier() const override { return _velocityMultiplier; }
    void SetVelocityMultiplier(float multiplier) { _velocityMultiplier = multiplier; }

protected:
    Vec2 WheelStep(Vec2 scrollDelta) override;

private:
    float _velocityMultiplier = 1;
};

} // namespace Quorvel::Game
