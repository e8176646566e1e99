#pragma once

#include "host/motion/Tweens.h"

namespace Quorvel::Host {
class Gradient;
class Label;
class Mask;
class RoundedImage;
} // namespace Quorvel::Host

/// Tweens that several screens share. With `snapping`, values are whole numbers.
namespace Quorvel::Game::TweenUtility {

/// The matching offset is held at zero, or at what it is when the tween is made.
Tween DOAnchorMinAndResetOffset(Node& target, Vec2 endValue, float duration, bool snapping = false);
Tween DOAnchorMaxAndResetOffset(Node& target, Vec2 endValue, float duration, bool snapping = false);
Tween DOAnchorMinAndKeepOffset(Node& target, Vec2 endValue, float duration, bool snapping = false);
Tween DOAnchorMaxAndKeepOffset(Node& target, Vec2 endValue, float duration, bool snapping = false);
Tween DOOffsetMin(Node& target, Vec2 endValue, float duration, bool snapping = false);
Tween DOOffsetMax(Node& target, Vec2 endValue, float duration, bool snapping = false);

Tween DOColor1(Gradient& target, Color endValue, float duration);
Tween DOColor2(Gradient& target, Color endValue, float duration);
Tween DORadius(RoundedImage& target, Vec4 endValue, float duration, bool snapping = false);
Tween DORadius(Mask& target, Vec4 endValue, float duration, bool snapping = false);

/// The format takes the count as {0}.
Tween DOCountInt(Label& text, int fromValue, int toValue, float duration, std::string format = "{0}");

/// Curves with a small overshoot; `t` is held between 0 and 1.
float EaseInBack(float t);
float EaseInOutBack(float t);
float EaseOutBack(float t);
/// The height at `t` of a curve from 0 to 1 whose two control points have these heights.
float CubicBezier(float first, float second, float t);

} // namespace Quorvel::Game::TweenUtility
