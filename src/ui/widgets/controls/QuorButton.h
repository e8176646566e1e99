#pragma once

#include "host/base/Signal.h"
#include "host/scene/Handlers.h"
#include "ui/widgets/controls/QuorBaseButton.h"

namespace Quorvel::Game {

/// The game's button. Each click is also announced on the bus, as a QuorButtonClickedEvent.
class QuorButton : public QuorBaseButton
{
public:
    static void Describe(Type<QuorButton>& type);

    static Signal<QuorButton&>& OnQuorButtonEnabled();

    Signal<> onClick;

    /// What tutorials know it by: "buttonName" in its file, else the name that its node has when first asked.
    const std::string& Name();

protected:
    bool OnPress() override;
    void OnShown() override;

private:
    std::string _name;
    Handlers _onClick;
};

} // namespace Quorvel::Game
