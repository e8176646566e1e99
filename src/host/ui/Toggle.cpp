/*
 * Flips a flag on each accepted click and shows it by activating the mark. SetIsOn notifies only
 * on a change, after the flag and mark are updated.
 */
#include "host/ui/Toggle.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"

namespace Quorvel::Host {

void Toggle::Describe(Type<Toggle>& type)
{
    type.Base<Selectable>()
        .Field("mark", &Toggle::_mark)
        .Field("isOn", &Toggle::_isOn)
        .Field("onValueChanged", &Toggle::_onValueChanged);
}

void Toggle::OnCreate()
{
    Selectable::OnCreate();
    // Brings the mark in line with the initial flag without telling listeners.
    SetIsOnWithoutNotify(_isOn);
}

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    _onValueChanged(isOn);
    OnValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    if (_mark)
        _mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& pointer)
{
    if (Accepts(pointer))
        SetIsOn(!_isOn);
}

} // namespace Quorvel::Host
