#pragma once

#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

class RewardsPageMenuView;
struct PremiumDailyRewardsConfirmed;

/// The daily rewards' page: the cycle as a list of days, each with its free and its premium reward.
class RewardsPageMenu final : public BaseMenuPage
{
public:
    static void Describe(Type<RewardsPageMenu>& type);
    /// The way home from a start, a duel or a submission: this page when it is due, else the main menu.
    static void OpenIfDueElseMainMenu(GameSystemProvider& systems);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }

private:
    void OnViewLoaded() override;
    void OnClose() override;

    RewardsPageMenuView& PageView() const;
    void LoadDailyCells();
    void ShowToday();
    void RefreshCells();
    void RefreshDailyStatus();

    void PremiumUnlocked(const PremiumDailyRewardsConfirmed& event);
    void UnlockAnimationFinished() { RefreshCells(); }
    void FlyingChanged(bool isFlying);
    void OpenHelp();
    void BuySubscription();

    bool _isHoldingHUD = false;
};

} // namespace Quorvel::Game
