#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

enum class AdPlacements;

enum class MissingResourcesMode
{
    None = 0,
    Tickets = 1,
    Coins = 2,
    Gems = 4,
    Stamina = 8,
    GachaCoins = 16
};

/// Says what the player is short of, and how to get some: a video, voting or waiting. It is also the HUD's stamina
/// panel.
class MissingResourcesMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<MissingResourcesMenu>& type);
    /// Opens the store for what is missing, if it has one, and this popup over it.
    static void OpenWithStore(MenuManager& menus, const ResourceCollection& missingResources);

    /// For a price that could not be paid.
    void Setup(const ResourceCollection& missingResources);
    /// From the top HUD.
    void Setup(MissingResourcesMode mode);

    MissingResourcesMode Mode() const { return _mode; }

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool IsUnique() const override { return true; }

    QUORVEL_PROPERTY(bool, AdAvailable, _adAvailable);
    QUORVEL_PROPERTY(int, AdRewardAmount, _adRewardAmount);

private:
    void OnViewLoaded() override;
    void OnOpen() override;

    void ChooseMode();
    void ButtonClicked();
    void AdButtonClicked();
    void CloseButtonClicked() { Close(); }

    ResourceCollection _missingResources;
    MissingResourcesMode _mode = MissingResourcesMode::None;
    /// None where no video can help.
    std::optional<AdPlacements> _adPlacement;
    bool _fromTopHUD = false;
};

} // namespace Quorvel::Game
