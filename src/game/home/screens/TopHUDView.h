#pragma once

#include "ui/frame/HUDSectionView.h"

namespace Quorvel::Host {
class LayoutElement;
}

namespace Quorvel::Game {

class BindingEngine;
class PlayerResourceCell;
struct InappMenuOpenedEvent;
struct PageLoaded;

/// The wallet and the back button. A counter holds a new amount back until somebody refreshes it.
class TopHUDView final : public GameHUDSectionView
{
public:
    static void Describe(Type<TopHUDView>& type);

    TopHUDView();
    ~TopHUDView() override;

    /// Shows the button, whose next press runs this in place of going back a page. An empty callback is ignored.
    void SetBackCallback(Action<> callback);
    void ResetBackCallback();
    void SetBackButtonState(bool isOn);
    /// Whether the button shows when there is no callback.
    void SetBackButtonWasShown(bool shown) { _backButtonWasShown = shown; }
    /// What a page's own back-button handler starts with: no callback and no button.
    void ClearBackButton();
    void ForceHideBackButton();
    void UndoBackButtonForcedHide();

    /// To the true amounts, without animation.
    void RefreshCells(bool gems, bool coins, bool stamina, bool gachaCoins, bool tickets);
    void RefreshAll() { RefreshCells(true, true, true, true, true); }

private:
    void RegisterInteractiveElements() override;
    void OnInitialized() override;
    void OnPageLoaded(const PageLoaded& event);
    void UpdateBackButton();
    void RefreshNewOfferMark();
    void OnStoreOpened(const InappMenuOpenedEvent& event);

    void SetGems(int amount);
    void SetCoins(int amount);
    void SetStamina(int amount);
    void SetGachaCoins(int amount);
    void SetTickets(int amount);

    void OnBackButton();
    void OpenInAppMenuGems();
    void OpenInAppMenuCash();
    void OpenInAppMenuStamina();
    void OpenInAppMenuGacha();
    void OpenInAppMenuTickets();

    Handle<PlayerResourceCell> _gemCell;
    Handle<PlayerResourceCell> _coinCell;
    Handle<PlayerResourceCell> _staminaCell;
    Handle<PlayerResourceCell> _gachaCoinCell;
    Handle<PlayerResourceCell> _ticketCell;
    Handle<LayoutElement> _backButtonLayout;
    std::unique_ptr<BindingEngine> _binder;
    Action<> _overrideBackCallback;
    bool _backButtonWasShown = false;
    bool _backButtonForcedHidden = false;
};

} // namespace Quorvel::Game
