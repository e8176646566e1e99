/*
 * Turns a touch along the node's width into a number and shows it through the anchors of the fill
 * and handle. Presses and drags both end in SetValue, which clamps, moves the parts and then
 * notifies if the value is new.
 */
#include "host/ui/Slider.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

void Slider::Describe(Type<Slider>& type)
{
    type.Base<Selectable>()
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("value", &Slider::_value)
        .Field("onValueChanged", &Slider::_onValueChanged);
}

void Slider::OnCreate()
{
    Selectable::OnCreate();
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value)
{
    // Compared after clamping, so dragging on past an end notifies nobody: at 1 in a range of 0 to
    // 1, setting 1.5 gives 1 again.
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value == before)
        return;
    _onValueChanged(_value);
    OnValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = std::max(_minValue, std::min(value, _maxValue));
    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (_fill)
        _fill->SetAnchorMax({share, _fill->AnchorMax().y});
    if (_handle) {
        Placement placement = _handle->GetPlacement();
        placement.AnchorMin.x = placement.AnchorMax.x = share;
        _handle->SetPlacement(placement);
    }
}

void Slider::OnPointerDown(const PointerEvent& pointer)
{
    Selectable::OnPointerDown(pointer);
    OnDragMove(pointer);
}

void Slider::OnDragMove(const PointerEvent& pointer)
{
    if (!Accepts(pointer))
        return;
    const Rect track = GetNode().LocalRect();
    const float x = GetNode().ToLocal(Screen::ToWorld(pointer.Position)).x;
    // On a track from 0 to 200, x = 50 is a share of 0.25, which in a range of 0 to 10 gives 2.5.
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(track.Min.x, track.Max.x, x)));
}

} // namespace Quorvel::Host
