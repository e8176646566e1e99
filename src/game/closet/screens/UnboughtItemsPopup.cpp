/*
 * Drives a popup with one button and feeds its view. Setup sets the title and price, which the
 * view binds by property name, and keeps the callback that a click runs before the popup closes.
 */
#include "game/closet/screens/UnboughtItemsPopup.h"

#include "content/localization/LocalizationManager.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/widgets/resources/ResourceLayout.h"

namespace Quorvel::Game {

void UnboughtItemsPopup::Describe(Type<UnboughtItemsPopup>& type)
{
    type.Base<BaseGameMenu>()
        .Property("Title", &UnboughtItemsPopup::Title)
        .Property("Price", &UnboughtItemsPopup::Price)
        .Method("ButtonClicked", &UnboughtItemsPopup::ButtonClicked);
}

void UnboughtItemsPopup::Setup(ResourceCollection price, Action<> callback)
{
    SetTitle(Localization()->GetStringForKey("UnboughtItemsPopup.Title"));
    SetPrice(std::move(price));
    _callback = std::move(callback);
}

void UnboughtItemsPopup::ButtonClicked()
{
    // A purchase that fails may open the store, which closes this popup.
    const auto keepAlive = Shared(this);
    // The member is emptied before the action runs, so a callback that leads back here cannot run
    // the same action twice.
    std::exchange(_callback, {})();
    Close();
}

void UnboughtItemsPopupView::Describe(Type<UnboughtItemsPopupView>& type)
{
    using Self = UnboughtItemsPopupView;
    // The names given to BindTo match the properties that the popup describes, so a rename has to
    // change both sides.
    type.Base<BaseMenuView>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("priceLayout", &Self::_priceLayout)
        .BindTo("Title", &Self::SetTitle)
        .BindTo("Price", &Self::SetPrice)
        .Method("OnButtonClicked", &Self::OnButtonClicked)
        .Event("OnButtonClickedTriggered", &Self::OnButtonClickedTriggered);
}

void UnboughtItemsPopupView::SetPrice(const ResourceCollection& price)
{
    _priceLayout->Initialize(&price);
}

} // namespace Quorvel::Game
