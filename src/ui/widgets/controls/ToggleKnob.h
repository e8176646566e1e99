#pragma once

#include "host/motion/Ease.h"
#include "ui/widgets/controls/QuorBaseToggle.h"

namespace Quorvel::Host {
class RoundedImage;
}

namespace Quorvel::Game {

/// A switch: a knob that slides between two marks while it and its track change colour.
class ToggleKnob : public QuorBaseToggle
{
public:
    static void Describe(Type<ToggleKnob>& type);

    bool IsInstant() const override { return false; }

protected:
    void PlayEffect(bool instant) override;

private:
    Color _backgroundOnColor;
    Color _backgroundOffColor;
    Handle<RoundedImage> _backgroundImage;
    Handle<Node> _knob;
    Handle<RoundedImage> _knobImage;
    Color _knobOnColor;
    Color _knobOffColor;
    /// Anchored as the knob is.
    Handle<Node> _offPosition;
    Handle<Node> _onPosition;
    float _duration = 0.25f;
    Ease _easing = Ease::InOutQuad;
};

} // namespace Quorvel::Game
