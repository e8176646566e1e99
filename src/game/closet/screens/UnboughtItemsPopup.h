#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class ResourceLayout;

/// Offers, at one price, all that the player wears and does not own.
class UnboughtItemsPopup final : public BaseGameMenu
{
public:
    static void Describe(Type<UnboughtItemsPopup>& type);

    /// The callback is the button's, and runs at most once.
    void Setup(ResourceCollection price, Action<> callback);

    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }

    QUORVEL_PROPERTY(std::string, Title, _title);
    QUORVEL_PROPERTY(ResourceCollection, Price, _price);

private:
    void ButtonClicked();

    Action<> _callback;
};

class UnboughtItemsPopupView final : public BaseMenuView
{
public:
    static void Describe(Type<UnboughtItemsPopupView>& type);

private:
    void SetTitle(const std::string& text) { SetLabel(_titleLabel, text); }
    void SetPrice(const ResourceCollection& price);
    void OnButtonClicked() { OnButtonClickedTriggered(); }

    Handle<Label> _titleLabel;
    Handle<ResourceLayout> _priceLayout;
    Signal<> OnButtonClickedTriggered;
};

} // namespace Quorvel::Game
