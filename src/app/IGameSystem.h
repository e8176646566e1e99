#pragma once

#include "host/base/Namespaces.h"

namespace Quorvel::Game {

/// A controller that the registry takes through the game's life. It overrides the steps that concern it. The same
/// object is ended and begun again on every reload.
class IGameSystem
{
public:
    virtual ~IGameSystem() = default;

    /// In every loading sequence: subscribe, load, schedule.
    virtual void Begin() {}
    /// On quit, and before a reload.
    virtual void End() {}
    /// The loaded game went to the background.
    virtual void Pause() {}
    /// It came back without a reload.
    virtual void Resume() {}
    /// The server link is active again after that.
    virtual void Reconnect() {}

    /// Whether it is set up and has its data.
    virtual bool IsValid() const { return true; }
    /// Whether the player has unlocked the feature.
    virtual bool IsUnlocked() const { return true; }
};

} // namespace Quorvel::Game
