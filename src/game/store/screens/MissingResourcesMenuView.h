/*
 * Declares the view that MissingResourcesMenu drives: the menu calls SetupMode when the view has
 * loaded, and clicks travel back to it as signals.
 */
#pragma once

#include "game/store/screens/MissingResourcesMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AdBanner;

/// Shows the group for what is missing. For stamina it also counts down to the next point.
class MissingResourcesMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<MissingResourcesMenuView>& type);

    void SetupMode(GameSystemProvider& systems, MissingResourcesMode mode, bool fromTopHUD);

    Signal<> OnButtonClickedTriggered;
    Signal<> OnAdButtonClickedTriggered;
    Signal<> OnCloseButtonClickedTriggered;

private:
    void SetAdAvailable(bool available);
    void SetAdRewardAmount(int amount);
    void RefreshAdBanner();
    bool IsStaminaFull() const;
    void UpdateStaminaTimer();

    void OnButtonClicked() { OnButtonClickedTriggered(); }
    void OnAdButtonClicked() { OnAdButtonClickedTriggered(); }
    void OnCloseButtonClicked() { OnCloseButtonClickedTriggered(); }

    Handle<Node> _ticketsGroup;
    Handle<Node> _coinsGroup;
    Handle<Node> _gemsGroup;
    Handle<Node> _staminaGroup;
    Handle<Node> _gachaCoinsGroup;
    Handle<Node> _defaultGroup;
    Handle<Label> _headerTitle;
    Handle<Label> _buttonLabel;
    Handle<AdBanner> _adBanner;
    Handle<Label> _staminaAmountLabel;
    Handle<Label> _staminaTimerLabel;
    // After each stamina update either this group or _staminaFullLabel is active, never both.
    Handle<Node> _staminaTimerGroup;
    Handle<Node> _staminaFullLabel;

    // Null until SetupMode; not owned.
    GameSystemProvider* _systems = nullptr;
    MissingResourcesMode _mode = MissingResourcesMode::None;
    // The last value that the binding brought. It is kept because the banner may be hidden while
    // this is true, when stamina is full, and must come back once points are spent.
    bool _adAvailable = false;
};

} // namespace Quorvel::Game
