/*
 * Plays a change of state as one sequence of three joined tweens: the track's tint, the knob's
 * tint and the knob's slide to the mark for the current state. The sequence is bound to this
 * component, which lets the next change cancel it as a whole. An instant change builds the same
 * sequence and completes it at once, so both ways end alike.
 */
#include "ui/widgets/controls/ToggleKnob.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

void ToggleKnob::Describe(Type<ToggleKnob>& type)
{
    type.Base<QuorBaseToggle>()
        .Field("backgroundOnColor", &ToggleKnob::_backgroundOnColor)
        .Field("backgroundOffColor", &ToggleKnob::_backgroundOffColor)
        .Field("backgroundImage", &ToggleKnob::_backgroundImage)
        .Field("knob", &ToggleKnob::_knob)
        .Field("knobImage", &ToggleKnob::_knobImage)
        .Field("knobOnColor", &ToggleKnob::_knobOnColor)
        .Field("knobOffColor", &ToggleKnob::_knobOffColor)
        .Field("offPosition", &ToggleKnob::_offPosition)
        .Field("onPosition", &ToggleKnob::_onPosition)
        .Field("duration", &ToggleKnob::_duration)
        .Field("easing", &ToggleKnob::_easing);
}

void ToggleKnob::PlayEffect(bool instant)
{
    // With any one of these missing nothing changes, not even the colours.
    if (!_knob || !_knobImage || !_backgroundImage || !_onPosition || !_offPosition)
        return;
    const Vec2 position = (IsOn() ? _onPosition : _offPosition)->AnchoredPosition();
    const Sequence change =
        Sequence()
            .Join(Tweens::Tint(*_backgroundImage, IsOn() ? _backgroundOnColor : _backgroundOffColor, _duration))
            .Join(Tweens::Tint(*_knobImage, IsOn() ? _knobOnColor : _knobOffColor, _duration))
            .Join(Tweens::MoveAnchored(*_knob, position, _duration).SetEase(_easing));

    // An earlier change that has not started yet would start after an instant one, and win.
    Tweens::Kill(*this);
    // Bound only after the kill, which would otherwise take the new sequence too.
    change.SetTarget(*this);
    if (instant)
        change.Complete();
}

} // namespace Quorvel::Game
