/*
 * Copies the button's name when the click event is built, so that encoding and debug output read
 * the copy and never touch the button.
 */
#include "ui/widgets/controls/QuorButtonClickedEvent.h"

#include "core/codec/Codec.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {

QuorButtonClickedEvent::QuorButtonClickedEvent(QuorButton& button)
    : EventData(&button), Button(&button), Name(button.Name())
{
}

void QuorButtonClickedEvent::Encode(IEncoder& coder) const
{
    coder.Add("name", Name);
}

std::string QuorButtonClickedEvent::AdditionalDebugString() const
{
    return '"' + Name + '"';
}

} // namespace Quorvel::Game
