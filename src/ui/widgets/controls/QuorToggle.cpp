/*
 * Shows a toggle's state as the alpha of two canvas groups, one heading for its maximum while the
 * other heads for zero. PlayEffect works out both targets from the current state and the
 * interactable flag, and FadeElement takes each group there, at once or by a tween. The setters
 * with a refresh flag store their values first, so that the PlayEffect they may call already sees
 * them.
 */
#include "ui/widgets/controls/QuorToggle.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {
namespace {

void FadeElement(CanvasGroup* element, float alpha, float duration, bool instant)
{
    if (!element)
        return;
    // A fade that is still running would go on writing over the alpha set here, so it is stopped
    // on the instant path as well.
    Tweens::Kill(*element);
    if (instant)
        element->SetAlpha(alpha);
    else
        Tweens::Fade(*element, alpha, duration);
}

} // namespace

void QuorToggle::Describe(Type<QuorToggle>& type)
{
    type.Base<QuorBaseToggle>()
        .Field("transition", &QuorToggle::ToggleTransitionEffect)
        .Field("activeElement", &QuorToggle::ActiveElement)
        .Field("inactiveElement", &QuorToggle::InactiveElement)
        .Field("fadeOutDuration", &QuorToggle::FadeOutDuration)
        .Field("fadeInDuration", &QuorToggle::FadeInDuration)
        .Field("maxActiveAlpha", &QuorToggle::MaxActiveAlpha)
        .Field("maxInactiveAlpha", &QuorToggle::MaxInactiveAlpha)
        .Field("nonInteractableAlphaMultiplier", &QuorToggle::NonInteractableAlphaMultiplier);
}

void QuorToggle::SetMaxAlphas(float maxActiveAlpha, float maxInactiveAlpha, bool forceRefresh, bool instantRefresh)
{
    MaxActiveAlpha = maxActiveAlpha;
    MaxInactiveAlpha = maxInactiveAlpha;
    if (forceRefresh)
        PlayEffect(instantRefresh);
}

void QuorToggle::SetInteractable(bool isInteractable, bool forceRefresh, bool instantRefresh)
{
    SetInteractable(isInteractable);
    if (forceRefresh)
        PlayEffect(instantRefresh);
}

void QuorToggle::PlayEffect(bool instant)
{
    // Its own flag only: a group that locks the whole screen for a moment must not leave the toggle dimmed.
    const float multiplier = Interactable() ? 1 : NonInteractableAlphaMultiplier;
    // For example, a toggle that is on but not interactable, with a maximum of 0.8 and a
    // multiplier of 0.5, gives the active element 0.4 and the inactive one 0.
    FadeElement(ActiveElement, (IsOn() ? MaxActiveAlpha : 0) * multiplier, FadeInDuration, instant);
    FadeElement(InactiveElement, (IsOn() ? 0 : MaxInactiveAlpha) * multiplier, FadeOutDuration, instant);
}

void QuorToggle::OnDestroy()
{
    // The fades are keyed by element and not by toggle, so each has to be stopped through its own
    // element.
    for (const CanvasGroup* element : {ActiveElement, InactiveElement})
        if (element)
            Tweens::Kill(*element);
    QuorBaseToggle::OnDestroy();
}

} // namespace Quorvel::Game
