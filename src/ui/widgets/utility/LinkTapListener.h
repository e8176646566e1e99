#pragma once

#include "host/base/Signal.h"
#include "host/scene/Node.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {
class Label;
}

namespace Quorvel::Game {

/// Reports taps on the links of the label on its node.
class LinkTapListener final : public Component, public IClickHandler
{
public:
    static void Describe(Type<LinkTapListener>& type);

    /// With the link's id.
    Signal<const std::string&> OnLinkClicked;

    /// Until then it ignores taps.
    void Initialize() { _initialized = true; }
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;

    Handle<Label> _label;
    bool _initialized = false;
};

} // namespace Quorvel::Game
