#pragma once

#include "net/WorkerRequestData.h"

// What the server is told about the player.

namespace Quorvel::Game {

class PlayerLook;

struct PlayerNameChanged : WorkerRequestData
{
    PlayerNameChanged(const std::string& name, const Object* sender);

    const std::string Name;
};

struct ProfileLookChanged : WorkerRequestData
{
    ProfileLookChanged(std::shared_ptr<PlayerLook> look, const Object* sender);

    const std::shared_ptr<PlayerLook> Look;
};

/// Stamina has grown back. The timestamp is the start of the recharge that earned it.
struct PlayerAddStaminaEvent : WorkerRequestData
{
    PlayerAddStaminaEvent(const Object* sender, int stamina, int maxStamina, std::int64_t staminaRechargeTimestamp);

    const int Stamina;
    const int MaxStamina;
    const std::int64_t StaminaRechargeTimestamp;
};

/// A recharge has begun.
struct PlayerUseStaminaEvent : WorkerRequestData
{
    explicit PlayerUseStaminaEvent(const Object* sender);
};

/// The player lacked the gems for a package with these contents.
struct NotEnoughGemsEvent : WorkerRequestData
{
    NotEnoughGemsEvent(const Object* sender, int price, int cash, int stamina, int gachaCoins, int tickets);
};

/// The player lacked the tickets to enter a challenge.
struct NotEnoughTicketsEvent : WorkerRequestData
{
    NotEnoughTicketsEvent(const Object* sender, int ticket, const std::string& challengeId, const std::string& themeId,
                          const std::string& subthemeId, const std::string& setId, int setNumber, int themeNumber,
                          int subthemeNumber, const std::string& requirementCategories, int cashReward,
                          int gachaCoinsReward);
};

struct ResetAdsWatchedEvent : WorkerRequestData
{
    ResetAdsWatchedEvent(const Object* sender, int currentDay);
};

} // namespace Quorvel::Game
