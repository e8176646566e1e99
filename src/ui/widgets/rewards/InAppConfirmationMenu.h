#pragma once

#include "host/base/Geometry.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

class GameResource;

/// Presents a resource that the store or a rewarded video has just put in the player's wallet.
class InAppConfirmationMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<InAppConfirmationMenu>& type);

    /// An amount of 0 is not shown.
    void Setup(int amount, const GameResource& type, bool adConfirmation = false);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool IsUnique() const override { return true; }

    using Kind = const GameResource*;
    QUORVEL_PROPERTY(Kind, Currency, _currency);
    /// The currency's icon in the HUD.
    QUORVEL_PROPERTY(Vec2, ResourceTargetPosition, _resourceTargetPosition);
    QUORVEL_PROPERTY(int, Amount, _amount);
    QUORVEL_PROPERTY(bool, AdConfirmation, _adConfirmation);

private:
    void OnViewLoaded() override;
    void OnClose() override;

    void CollectClicked() { Close(); }
    void CloseClicked() { Close(); }
};

} // namespace Quorvel::Game
