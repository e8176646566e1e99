#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "host/ui/Selectable.h"

namespace Quorvel::Host {

/// Picks a number by where the finger is along its width. The fill is stretched from the left of its parent up to the
/// value, and the handle is anchored there.
class Slider : public Selectable, public IDragHandler
{
public:
    static void Describe(Type<Slider>& type);
    Slider() : Selectable(1) {}

    Signal<float> OnValueChanged;

    float GetValue() const { return _value; }
    /// Both hold the value within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent&) override {}
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent&) override {}

protected:
    void OnCreate() override;

private:
    Handlers _onValueChanged;
    Handle<Node> _fill;
    Handle<Node> _handle;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
};

} // namespace Quorvel::Host
