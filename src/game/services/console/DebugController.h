#pragma once

#include "host/base/Handle.h"

namespace Quorvel::Game {

class DuelSubthemeProfile;
class GameSystemProvider;
class ResourceCollection;

/// Puts the developer console on the screen, and carries out the cheats that change the save. Only debug builds have
/// one.
class DebugController final : public Object
{
public:
    static DebugController& Create();
    static DebugController* Instance();

    DebugController();

    void SetSystemProvider(GameSystemProvider& systems);
    GameSystemProvider& Systems() const { return *_systems; }

    void DebugGiveResources(const ResourceCollection& resources);
    void DebugGiveStatusLevel();
    void DebugGiveTrophies();
    /// Completes the first subtheme that is open.
    void DebugProgressSubtheme();
    /// Every submission's voting ends in a minute.
    void DebugFinishVoting();
    void UnlockRunwayTab();

private:
    bool TryCompleteSubtheme(const DuelSubthemeProfile& subtheme, int themeId);

    Handle<GameSystemProvider> _systems;
};

} // namespace Quorvel::Game
