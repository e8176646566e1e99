#pragma once

namespace Quorvel::Game {

/// A menu, a page or a section of the HUD.
class IPanel
{
public:
    virtual ~IPanel() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace Quorvel::Game
