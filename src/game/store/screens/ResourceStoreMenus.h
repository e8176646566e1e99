#pragma once

#include "game/store/records/InAppProfile.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

/// A small popup that sells one resource for gems.
class ResourceStoreMenu : public BaseGameMenu
{
public:
    using Packages = std::vector<std::shared_ptr<InAppProfile>>;

    static void Describe(Type<ResourceStoreMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool IsUnique() const override { return true; }

    /// Of every kind; the view picks.
    QUORVEL_PROPERTY(Packages, InAppProfiles, _inAppProfiles);

protected:
    /// The name is the one that its opening is reported under.
    ResourceStoreMenu(const GameResource& resource, std::string name);

    void OnViewLoaded() override;

private:
    void Buy(const std::shared_ptr<InAppProfile>& package);
    void CloseButtonClicked() { Close(); }

    const GameResource& _resource;
    const std::string _name;
};

/// Sells tickets.
class InAppMenuTickets final : public ResourceStoreMenu
{
public:
    static void Describe(Type<InAppMenuTickets>& type);
    InAppMenuTickets();

    HUDSection HUDSectionsToHide() const override { return HUDSection::Both; }
};

/// Sells gacha coins.
class InAppMenuGacha final : public ResourceStoreMenu
{
public:
    static void Describe(Type<InAppMenuGacha>& type);
    InAppMenuGacha();
};

/// Sells stamina, under the player's own and the time to its next point.
class InAppMenuStamina final : public ResourceStoreMenu
{
public:
    static constexpr int PLAYER_SOURCE_ID = 2;

    static void Describe(Type<InAppMenuStamina>& type);
    InAppMenuStamina();

    QUORVEL_PROPERTY(bool, AdAvailable, _adAvailable);
    QUORVEL_PROPERTY(int, AdRewardAmount, _adRewardAmount);
    /// In seconds.
    QUORVEL_PROPERTY(std::int64_t, RemainingTime, _remainingTime);

private:
    void OnSetupAdditionalBinders() override;
    void OnViewLoaded() override;
    void OnClose() override;

    void RestartCountdown(std::int64_t seconds);
    void AdButtonClicked();
};

} // namespace Quorvel::Game
