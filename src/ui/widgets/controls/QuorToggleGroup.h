#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "ui/widgets/controls/IToggleable.h"

#include <functional>

namespace Quorvel::Game {

/// Ties toggles together: one of many or many of many, with or without a state in which none is on.
class QuorToggleGroup : public Component
{
public:
    static void Describe(Type<QuorToggleGroup>& type);

    /// With the number of toggles that are on.
    Signal<int> OnTogglesChanged;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AllowMultiple() const { return _allowMultiple; }
    void SetAllowMultiple(bool allow) { _allowMultiple = allow; }

    void RegisterToggle(IToggleable& toggle);
    void UnregisterToggle(IToggleable& toggle);
    bool Contains(const IToggleable& toggle) const;

    /// These two throw for a toggle that is not a member.
    void NotifyToggleOn(IToggleable& toggle, bool sendCallback = true);
    void NotifyToggleOff(IToggleable& toggle);
    /// Turns the first toggle on if one has to be and none is.
    void EnsureValidState();

    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// In the order they joined.
    std::vector<IToggleable*> ActiveToggles() const;
    /// Even in a group that does not allow it.
    void SetAllTogglesOff(bool sendCallback = true);
    void SetTogglesOnWhere(const std::function<bool(IToggleable&)>& predicate, bool toggleOn);

protected:
    void OnStart() override { EnsureValidState(); }

private:
    void ValidateToggleIsInGroup(const IToggleable& toggle) const;
    void RaiseTogglesChanged();
    /// Safe against handlers that hide or destroy toggles.
    void ForEachToggle(const std::function<void(IToggleable&)>& visit);

    Handlers _onTogglesChanged;
    bool _allowSwitchOff = false;
    bool _allowMultiple = false;
    std::vector<Handle<IToggleable>> _toggles;
};

} // namespace Quorvel::Game
