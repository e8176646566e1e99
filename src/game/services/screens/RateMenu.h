#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// Asks the player to rate the game.
class RateMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<RateMenu>& type);

    /// Runs when the player has rated, or has dismissed the feedback popup instead.
    void Setup(Action<> onComplete) { _onComplete = std::move(onComplete); }

    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

private:
    void OnClose() override;
    void RateNow();
    void RateLater();

    Action<> _onComplete;
};

class RateMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<RateMenuView>& type);

private:
    void RateNow() { OnRateNowTriggered(); }
    void RateLater() { OnRateLaterTriggered(); }

    Signal<> OnRateNowTriggered;
    Signal<> OnRateLaterTriggered;
};

} // namespace Quorvel::Game
