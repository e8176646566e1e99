/*
 * Keeps a list of handles to toggles and enforces how many of them may be on. NotifyToggleOn
 * switches the other members off unless several are allowed, and NotifyToggleOff turns the first
 * one on again if the group may not be empty of active toggles. Switching a toggle can run
 * handlers that call back into the group, so the loops that do so work on a copy of the list.
 */
#include "ui/widgets/controls/QuorToggleGroup.h"

#include "core/utility/Format.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Game {
namespace {

void SwitchOff(IToggleable& toggle, bool sendCallback)
{
    if (sendCallback)
        toggle.SetIsOn(false);
    else
        toggle.SetIsOnWithoutNotify(false);
}

} // namespace

void QuorToggleGroup::Describe(Type<QuorToggleGroup>& type)
{
    type.Base<Component>()
        .Field("allowSwitchOff", &QuorToggleGroup::_allowSwitchOff)
        .Field("allowMultiple", &QuorToggleGroup::_allowMultiple)
        .Field("onChanged", &QuorToggleGroup::_onTogglesChanged);
}

void QuorToggleGroup::RegisterToggle(IToggleable& toggle)
{
    if (!Contains(toggle))
        _toggles.emplace_back(&toggle);
}

void QuorToggleGroup::UnregisterToggle(IToggleable& toggle)
{
    std::erase(_toggles, &toggle);
}

bool QuorToggleGroup::Contains(const IToggleable& toggle) const
{
    return std::ranges::count(_toggles, &toggle, &Handle<IToggleable>::Get) > 0;
}

void QuorToggleGroup::NotifyToggleOn(IToggleable& toggle, bool sendCallback)
{
    ValidateToggleIsInGroup(toggle);
    RaiseTogglesChanged();
    if (_allowMultiple)
        return;
    ForEachToggle([&](IToggleable& other) {
        if (&other != &toggle)
            SwitchOff(other, sendCallback);
    });
}

void QuorToggleGroup::NotifyToggleOff(IToggleable& toggle)
{
    ValidateToggleIsInGroup(toggle);
    EnsureValidState();
    RaiseTogglesChanged();
}

void QuorToggleGroup::EnsureValidState()
{
    // Handles that have become null are dropped first, since the front one is dereferenced below.
    std::erase(_toggles, nullptr);
    if (_allowSwitchOff || _toggles.empty() || AnyTogglesOn())
        return;
    // Held as a handle because switching the toggle on may destroy it or take it out of the group,
    // and NotifyToggleOn throws for one that is no longer a member.
    const Handle<IToggleable> first = _toggles.front();
    first->SetIsOn(true);
    if (first && Contains(*first))
        NotifyToggleOn(*first, true);
}

std::vector<IToggleable*> QuorToggleGroup::ActiveToggles() const
{
    std::vector<IToggleable*> active;
    for (IToggleable* toggle : _toggles)
        if (toggle && toggle->IsOn())
            active.push_back(toggle);
    return active;
}

void QuorToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    // While switching off is allowed, EnsureValidState returns early, so a toggle that reports
    // itself off during the loop does not cause the first one to be turned on again.
    const bool allowed = std::exchange(_allowSwitchOff, true);
    ForEachToggle([&](IToggleable& toggle) { SwitchOff(toggle, sendCallback); });
    _allowSwitchOff = allowed;
}

void QuorToggleGroup::SetTogglesOnWhere(const std::function<bool(IToggleable&)>& predicate, bool toggleOn)
{
    ForEachToggle([&](IToggleable& toggle) {
        // The predicate is asked just before its toggle is set, so it sees the changes already
        // made to earlier toggles.
        if (predicate(toggle))
            toggle.SetIsOn(toggleOn);
    });
}

void QuorToggleGroup::ValidateToggleIsInGroup(const IToggleable& toggle) const
{
    if (Contains(toggle))
        return;
    // A node name can be had only if the toggle is also a Component; for others the message shows
    // a question mark.
    const auto* component = dynamic_cast<const Component*>(&toggle);
    throw std::invalid_argument(Format("Toggle {0} is not part of ToggleGroup {1}",
                                       component ? component->GetNode().Name() : "?", GetNode().Name()));
}

void QuorToggleGroup::RaiseTogglesChanged()
{
    const int count = static_cast<int>(ActiveToggles().size());
    _onTogglesChanged(count);
    OnTogglesChanged(count);
}

void QuorToggleGroup::ForEachToggle(const std::function<void(IToggleable&)>& visit)
{
    // A toggle that joins during the loop is not visited, while one that leaves still is, as long
    // as it exists. The null test is made at each step because an earlier visit may have destroyed
    // a later toggle.
    for (const Handle<IToggleable>& toggle : std::vector(_toggles))
        if (toggle)
            visit(*toggle);
}

} // namespace Quorvel::Game
