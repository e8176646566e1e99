#include "host/motion/Tweens.h"

#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/ScrollView.h"

namespace Quorvel::Host {

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration)
{
    return To<float>(
        group, "alpha", [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(Clamp01(value)); },
        alpha, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration)
{
    return To<float>(
        graphic, "alpha", [&graphic] { return graphic.Alpha(); },
        [&graphic](float value) { graphic.SetAlpha(Clamp01(value)); }, alpha, duration);
}

Tween Tweens::Tint(Graphic& graphic, Color color, float duration)
{
    return To<Color>(
        graphic, "color", [&graphic] { return graphic.GetColor(); },
        [&graphic](Color value) { graphic.SetColor(value); }, color, duration);
}

Tween Tweens::Fill(Image& image, float amount, float duration)
{
    return To<float>(
        image, "fill", [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); },
        amount, duration);
}

Tween Tweens::PreferredSize(LayoutElement& element, Vec2 size, float duration)
{
    const auto get = [&element] { return Vec2{element.PreferredWidth(), element.PreferredHeight()}; };
    // A negative wish means no wish, so an overshoot must stop at 0.
    const auto set = [&element, size](Vec2 value) {
        element.SetPreferredWidth(size.x < 0 ? size.x : std::max(0.0f, value.x));
        element.SetPreferredHeight(size.y < 0 ? size.y : std::max(0.0f, value.y));
    };
    return To<Vec2>(element, "preferredSize", get, set, size, duration);
}

Tween Tweens::ScrollTo(ScrollView& view, Vec2 normalizedPosition, float duration)
{
    const auto set = [&view](Vec2 value) {
        view.StopMovement();
        view.SetNormalizedPosition(value);
    };
    return To<Vec2>(
        view, "position", [&view] { return view.NormalizedPosition(); }, set, normalizedPosition, duration);
}

} // namespace Quorvel::Host
