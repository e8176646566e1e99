/*
 * Keeps an on/off state in step with an optional group. A press and both setters end in Set, which
 * changes the value, settles it with the group, refreshes the look and only then raises the
 * events. Showing the toggle or giving it a new group goes through JoinGroup, and hiding it takes
 * it off the group's list.
 */
#include "ui/widgets/controls/QuorBaseToggle.h"

#include "host/base/Global.h"
#include "host/base/Type.h"
#include "ui/widgets/controls/QuorToggleGroup.h"

namespace Quorvel::Game {

void QuorBaseToggle::Describe(Type<QuorBaseToggle>& type)
{
    type.Base<QuorBaseButton>()
        .Field("group", &QuorBaseToggle::_group)
        .Field("isOn", &QuorBaseToggle::_isOn)
        .Field("onChanged", &QuorBaseToggle::_onValueChanged)
        .Field("onTurnedOn", &QuorBaseToggle::_onTurnedOn);
}

Signal<QuorBaseToggle&>& QuorBaseToggle::OnQuorBaseToggleEnabled()
{
    return Global<Signal<QuorBaseToggle&>>();
}

void QuorBaseToggle::SetGroup(QuorToggleGroup* group)
{
    if (_group)
        _group->UnregisterToggle(*this);
    _group = group;
    JoinGroup();
    PlayEffect(true);
}

bool QuorBaseToggle::OnPress()
{
    // The toggle that is on can't be pressed off in a group that must keep one on. Returning false
    // also leaves the frame's click unused.
    if (_isOn && _group && !_group->AllowSwitchOff())
        return false;
    SetIsOn(!_isOn);
    return true;
}

void QuorBaseToggle::OnShown()
{
    QuorBaseButton::OnShown();
    JoinGroup();
    PlayEffect(true);
    OnQuorBaseToggleEnabled()(*this);
}

void QuorBaseToggle::OnHidden()
{
    if (_group)
        _group->UnregisterToggle(*this);
    QuorBaseButton::OnHidden();
}

void QuorBaseToggle::OnStart()
{
    PlayEffect(true);
}

void QuorBaseToggle::OnDestroy()
{
    if (_group)
        _group->EnsureValidState();
    QuorBaseButton::OnDestroy();
}

void QuorBaseToggle::Set(bool value, bool sendCallback)
{
    if (_isOn == value)
        return;
    _isOn = value;

    if (_group && _group->Contains(*this)) {
        // The value is already changed here, so the group is asked about the new state. If
        // switching off would leave none on where one is required, it goes back to true, and the
        // rest of the method runs with true.
        if (!_group->AnyTogglesOn() && !_group->AllowSwitchOff())
            _isOn = true;
        if (_isOn)
            _group->NotifyToggleOn(*this, sendCallback);
        else
            _group->NotifyToggleOff(*this);
    }

    PlayEffect(IsInstant());
    if (!sendCallback)
        return;
    _onValueChanged(_isOn);
    OnValueChanged(_isOn);
    if (_isOn) {
        _onTurnedOn();
        OnTurnedOn();
    }
}

void QuorBaseToggle::JoinGroup()
{
    // For a hidden toggle SetGroup only stores the group; OnShown comes here again and registers
    // it.
    if (!_group || !IsActiveAndEnabled())
        return;
    _group->RegisterToggle(*this);
    if (_isOn)
        _group->NotifyToggleOn(*this, true);
}

} // namespace Quorvel::Game
