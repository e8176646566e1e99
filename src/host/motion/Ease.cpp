#include "host/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace Quorvel::Host {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// After Linear, the enum lists each family as In, Out, InOut.
enum class Family
{
    Sine,
    Quad,
    Cubic,
    Quart,
    Quint,
    Expo,
    Circ,
    Back,
    Elastic,
    Bounce
};
enum class Side
{
    In,
    Out,
    InOut
};

float BounceOut(float t)
{
    const auto arc = [t](float centre, float floor) {
        const float x = t - centre / 2.75f;
        return 7.5625f * x * x + floor;
    };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot)
{
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * t - 10);
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot)
{
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In)
        return EaseIn(family, t, overshoot);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - t, overshoot);

    // Each half covers half the way, so it has to swing further to overshoot by as much.
    const float swing = overshoot * 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, swing) / 2 : 1 - EaseIn(family, 2 - 2 * t, swing) / 2;
}

} // namespace Quorvel::Host
