#pragma once

#include "app/IGameSystem.h"
#include "host/base/Handle.h"
#include "host/base/Routine.h"
#include "host/base/Signal.h"

#include <cstdint>
#include <optional>

namespace Quorvel::Game {

class GameSystemProvider;
class PlayerState;

/// Gives stamina back a point at a time, also for the time that the game was closed or in the background.
class StaminaController : public Object, public IGameSystem
{
public:
    explicit StaminaController(GameSystemProvider& systems);

    void Begin() override;
    void End() override;
    void Pause() override;
    void Resume() override { Begin(); }

    /// For the player's level now. The stored maximum follows only on Begin and Resume.
    int GetMaxStamina() const;
    void UpdatePlayerMaxStamina(bool init);
    /// Seconds to the next point; negative when none is coming.
    std::int64_t GetStaminaRechargeTimeLeft() const;

    /// With the time left.
    Signal<std::int64_t> NextStaminaRegenerationTickDefined;

private:
    PlayerState& Player() const;
    void CatchUp();
    void OnStaminaChanged() { CheckRegeneration(true); }
    void CheckRegeneration(bool restart);
    void AddNextPoint();
    void CancelNextPoint();
    void SetNextTick(std::int64_t time);

    GameSystemProvider& _systems;
    Handle<PlayerState> _watchedPlayer;
    std::optional<RoutineHandle> _nextPoint;
    std::int64_t _nextStaminaRegenerationTick = 0;
};

} // namespace Quorvel::Game
