#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "ui/widgets/controls/IToggleable.h"
#include "ui/widgets/controls/QuorBaseButton.h"

namespace Quorvel::Game {

class QuorToggleGroup;

/// A control that is on or off, with no look of its own. Its group lists it only while it is shown.
class QuorBaseToggle : public QuorBaseButton, public IToggleable
{
public:
    static void Describe(Type<QuorBaseToggle>& type);

    static Signal<QuorBaseToggle&>& OnQuorBaseToggleEnabled();

    Signal<bool> OnValueChanged;
    Signal<> OnTurnedOn;

    bool IsOn() const override { return _isOn; }
    void SetIsOn(bool isOn) override { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) override { Set(isOn, false); }

    QuorToggleGroup* Group() const { return _group; }
    void SetGroup(QuorToggleGroup* group);

    /// Whether a change shows at once.
    virtual bool IsInstant() const { return _isInstant; }
    virtual void SetIsInstant(bool instant) { _isInstant = instant; }

protected:
    /// Brings the look in line with the state.
    virtual void PlayEffect(bool /*instant*/) {}

    bool OnPress() override;
    void OnShown() override;
    void OnHidden() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool sendCallback);
    void JoinGroup();

    Handle<QuorToggleGroup> _group;
    Handlers _onValueChanged;
    Handlers _onTurnedOn;
    bool _isOn = false;
    bool _isInstant = false;
};

} // namespace Quorvel::Game
