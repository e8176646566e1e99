#pragma once

namespace Quorvel::Game {

/// Something that is on or off, and can be a member of a QuorToggleGroup.
class IToggleable
{
public:
    virtual bool IsOn() const = 0;
    /// Raises the change events.
    virtual void SetIsOn(bool isOn) = 0;
    virtual void SetIsOnWithoutNotify(bool isOn) = 0;

protected:
    virtual ~IToggleable() = default;
};

} // namespace Quorvel::Game
