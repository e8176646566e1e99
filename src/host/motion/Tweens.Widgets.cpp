#include "host/motion/Tweens.h"

#include "host/ui/Canvas.h"
#include "host/ui/Image.h"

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

} // namespace Quorvel::Host
