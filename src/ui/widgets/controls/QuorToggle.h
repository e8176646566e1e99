#pragma once

#include "host/base/Enum.h"
#include "ui/widgets/controls/QuorBaseToggle.h"

namespace Quorvel::Host {
class CanvasGroup;
}

namespace Quorvel::Game {

enum class ToggleTransition
{
    None,
    Fade
};
QUORVEL_ENUM(ToggleTransition, None, Fade)

/// A toggle that cross-fades between an element for on and one for off. Either may be missing.
class QuorToggle : public QuorBaseToggle
{
public:
    static void Describe(Type<QuorToggle>& type);

    ToggleTransition ToggleTransitionEffect = ToggleTransition::Fade;
    Handle<CanvasGroup> ActiveElement;
    Handle<CanvasGroup> InactiveElement;
    /// Of the inactive and of the active element, whichever way it fades.
    float FadeOutDuration = 0.1f;
    float FadeInDuration = 0.1f;
    float MaxActiveAlpha = 1;
    float MaxInactiveAlpha = 1;
    float NonInteractableAlphaMultiplier = 1;

    bool IsInstant() const override { return ToggleTransitionEffect == ToggleTransition::None; }

    void SetMaxAlphas(float maxActiveAlpha, float maxInactiveAlpha, bool forceRefresh, bool instantRefresh);
    using QuorBaseToggle::SetInteractable;
    void SetInteractable(bool isInteractable, bool forceRefresh, bool instantRefresh);

protected:
    void PlayEffect(bool instant) override;
    void OnDestroy() override;
};

} // namespace Quorvel::Game
