/*
 * Turns a press into three notifications in a fixed order: first the event queue, then the
 * handlers bound to "onClick", then the public signal. Being shown is announced on one signal
 * shared by all buttons.
 */
#include "ui/widgets/controls/QuorButton.h"

#include "core/events/EventQueue.h"
#include "host/base/Global.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "ui/widgets/controls/QuorButtonClickedEvent.h"

namespace Quorvel::Game {

void QuorButton::Describe(Type<QuorButton>& type)
{
    type.Base<QuorBaseButton>().Field("buttonName", &QuorButton::_name).Field("onClick", &QuorButton::_onClick);
}

Signal<QuorButton&>& QuorButton::OnQuorButtonEnabled()
{
    return Global<Signal<QuorButton&>>();
}

const std::string& QuorButton::Name()
{
    if (_name.empty())
        _name = GetNode().Name();
    return _name;
}

bool QuorButton::OnPress()
{
    // The event reads Name() while it is built, so a first click also fixes the cached name.
    EventQueue::CallEvent(QuorButtonClickedEvent(*this));
    _onClick();
    onClick();
    return true;
}

void QuorButton::OnShown()
{
    QuorBaseButton::OnShown();
    OnQuorButtonEnabled()(*this);
}

} // namespace Quorvel::Game
