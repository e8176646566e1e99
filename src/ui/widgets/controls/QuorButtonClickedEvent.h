#pragma once

#include "core/codec/Encodable.h"
#include "core/events/EventData.h"
#include "host/base/Handle.h"

namespace Quorvel::Game {

class QuorButton;

/// A button was clicked. Tutorials wait for it by the button's name.
struct QuorButtonClickedEvent : EventData, IEncodable
{
    explicit QuorButtonClickedEvent(QuorButton& button);

    void Encode(IEncoder& coder) const override;
    std::string AdditionalDebugString() const override;

    Handle<QuorButton> Button;
    std::string Name;
};

} // namespace Quorvel::Game
