#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class LinkTapListener;

/// Offers a player who would not rate the game a way to say why.
class RatedNegativePopup final : public BaseGameMenu
{
public:
    static void Describe(Type<RatedNegativePopup>& type);

    void Setup(Action<> onComplete) { _onComplete = std::move(onComplete); }

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(std::string, Username, _username);

private:
    void OnViewLoaded() override;
    void Dismiss();

    Action<> _onComplete;
};

class RatedNegativePopupView final : public BaseMenuView
{
public:
    static void Describe(Type<RatedNegativePopupView>& type);

private:
    void OnPostInitialize() override;
    void SetUsername(const std::string& username) { _username = username; }
    /// The link has {0} where the subject of the message goes.
    void LinkClicked(const std::string& link);
    void Dismiss() { OnDismissTriggered(); }

    Handle<LinkTapListener> _linkListener;
    std::string _username;
    Signal<> OnDismissTriggered;
};

} // namespace Quorvel::Game
