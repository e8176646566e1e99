/*
 * Wraps single properties of nodes, gradients, masks, images and labels as tweens, and offers
 * easing curves that overshoot. A tween is made of a getter, which reads the current value, and a
 * setter, which writes the value of each step. The setters hold their target by reference.
 * Rounding and limits are applied in the setters, so the value being tweened stays exact between
 * steps.
 */
#include "ui/widgets/motion/TweenUtility.h"

#include "core/utility/Format.h"
#include "host/scene/Node.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game::TweenUtility {
namespace {

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
template <class T>
T Snap(T value, bool snapping)
{
    return snapping ? glm::roundEven(value) : value;
}

// The offset is written after the anchor at each step, so the edge keeps its distance from the
// moving anchor whatever the anchor's setter does to it. Snapping rounds the anchor but not the
// offset: an anchor on its way from 0 to 1 jumps at the halfway point.
Tween AnchorMin(Node& target, Vec2 endValue, Vec2 offset, float duration, bool snapping)
{
    const auto set = [&target, offset, snapping](Vec2 value) {
        target.SetAnchorMin(Snap(value, snapping));
        target.SetOffsetMin(offset);
    };
    return Tweens::To<Vec2>(
        target, "anchorMin", [&target] { return target.AnchorMin(); }, set, endValue, duration);
}

Tween AnchorMax(Node& target, Vec2 endValue, Vec2 offset, float duration, bool snapping)
{
    const auto set = [&target, offset, snapping](Vec2 value) {
        target.SetAnchorMax(Snap(value, snapping));
        target.SetOffsetMax(offset);
    };
    return Tweens::To<Vec2>(
        target, "anchorMax", [&target] { return target.AnchorMax(); }, set, endValue, duration);
}

template <class Rounded>
Tween Radius(Rounded& target, Vec4 endValue, float duration, bool snapping)
{
    // An ease that overshoots on the way to 0 would give a negative radius; the limit holds it at
    // 0.
    const auto set = [&target, snapping](Vec4 value) { target.SetRadius(glm::max(Snap(value, snapping), 0.0f)); };
    return Tweens::To<Vec4>(
        target, "radius", [&target] { return target.Radius(); }, set, endValue, duration);
}

} // namespace

Tween DOAnchorMinAndResetOffset(Node& target, Vec2 endValue, float duration, bool snapping)
{
    return AnchorMin(target, endValue, {0, 0}, duration, snapping);
}

Tween DOAnchorMaxAndResetOffset(Node& target, Vec2 endValue, float duration, bool snapping)
{
    return AnchorMax(target, endValue, {0, 0}, duration, snapping);
}

Tween DOAnchorMinAndKeepOffset(Node& target, Vec2 endValue, float duration, bool snapping)
{
    // The offset is read here, once. A change made to it while the tween runs is overwritten by
    // the next step.
    return AnchorMin(target, endValue, target.OffsetMin(), duration, snapping);
}

Tween DOAnchorMaxAndKeepOffset(Node& target, Vec2 endValue, float duration, bool snapping)
{
    return AnchorMax(target, endValue, target.OffsetMax(), duration, snapping);
}

Tween DOOffsetMin(Node& target, Vec2 endValue, float duration, bool snapping)
{
    const auto set = [&target, snapping](Vec2 value) { target.SetOffsetMin(Snap(value, snapping)); };
    return Tweens::To<Vec2>(
        target, "offsetMin", [&target] { return target.OffsetMin(); }, set, endValue, duration);
}

Tween DOOffsetMax(Node& target, Vec2 endValue, float duration, bool snapping)
{
    const auto set = [&target, snapping](Vec2 value) { target.SetOffsetMax(Snap(value, snapping)); };
    return Tweens::To<Vec2>(
        target, "offsetMax", [&target] { return target.OffsetMax(); }, set, endValue, duration);
}

Tween DOColor1(Gradient& target, Color endValue, float duration)
{
    const auto set = [&target](Color value) { target.SetColor1(value); };
    return Tweens::To<Color>(
        target, "color1", [&target] { return target.Color1(); }, set, endValue, duration);
}

Tween DOColor2(Gradient& target, Color endValue, float duration)
{
    const auto set = [&target](Color value) { target.SetColor2(value); };
    return Tweens::To<Color>(
        target, "color2", [&target] { return target.Color2(); }, set, endValue, duration);
}

Tween DORadius(RoundedImage& target, Vec4 endValue, float duration, bool snapping)
{
    return Radius(target, endValue, duration, snapping);
}

Tween DORadius(Mask& target, Vec4 endValue, float duration, bool snapping)
{
    return Radius(target, endValue, duration, snapping);
}

Tween DOCountInt(Label& text, int fromValue, int toValue, float duration, std::string format)
{
    // The format is moved into the setter because it is needed at each step, long after this call
    // has returned.
    return Tweens::FromTo<int>(text, "count", fromValue, toValue, duration,
                               [&text, format = std::move(format)](int count) { text.SetText(Format(format, count)); });
}

// Dips below the start first: at 0.25 the result is about -0.096.
float EaseInBack(float t)
{
    return CubicBezier(-0.28f, 0.045f, Clamp01(t));
}

// Overshoots equally at both ends: about -0.09 at 0.1 and 1.09 at 0.9, with 0.5 in the middle.
float EaseInOutBack(float t)
{
    return CubicBezier(-0.55f, 1.55f, Clamp01(t));
}

// Passes the end and comes back: at 0.75 the result is about 1.083.
float EaseOutBack(float t)
{
    return CubicBezier(0.86f, 1.28f, Clamp01(t));
}

// The end points 0 and 1 are built in, so the first term drops out and the last has no factor. At
// 0.5 the result is 0.375 * (first + second) + 0.125. `t` is not limited here; the easing
// functions do that before they call.
float CubicBezier(float first, float second, float t)
{
    const float rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

} // namespace Quorvel::Game::TweenUtility
