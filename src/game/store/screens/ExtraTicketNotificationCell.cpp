/*
 * Advertises the extra ticket with its price and passes a click on as an event that carries the
 * package. Setup must run first, since it finds the package that both the price and the click use.
 */
#include "game/store/screens/ExtraTicketNotificationCell.h"

#include "app/GameSystemProvider.h"
#include "data/profiles/ProfileManager.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void ExtraTicketNotificationCell::Describe(Type<ExtraTicketNotificationCell>& type)
{
    using Self = ExtraTicketNotificationCell;
    type.Base<BaseGameMenuCell>()
        .Field("priceLabel", &Self::_priceLabel)
        .Method("OnBuyClicked", &Self::OnBuyClicked)
        .Event("OnBuyOfferTriggered", &Self::OnBuyOfferTriggered);
}

void ExtraTicketNotificationCell::Setup(BaseMenuView* view)
{
    InitializeAndRegister(view, nullptr);
    const auto offers = Systems().GetProfileManager().GetProfiles<SpecialOfferProfile>(
        [](const SpecialOfferProfile& offer) { return offer.Type == SpecialOfferType::ExtraTicket; });
    // The first matching offer counts and further ones are ignored. The package stays null when
    // there is no offer, and then the cell is hidden instead of priced.
    _package = offers.empty() ? nullptr : Systems().GetSpecialOfferManager().GetPackage(*offers.front());
    if (_package)
        SetLabel(_priceLabel, Systems().GetInAppPurchaseManager().GetDisplayPriceForProductId(_package->ProductId));
    else
        GetNode().SetActive(false);
}

void ExtraTicketNotificationCell::OnBuyClicked()
{
    // Without a package there is nothing to buy, so the click is dropped.
    if (_package)
        OnBuyOfferTriggered(_package);
}

} // namespace Quorvel::Game
