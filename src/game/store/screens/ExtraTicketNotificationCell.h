#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class InAppProfile;

/// The voting pages' small advertisement for the extra ticket. The page's menu does the buying.
class ExtraTicketNotificationCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<ExtraTicketNotificationCell>& type);

    /// Joins the view. It hides itself when the content has no such offer.
    void Setup(BaseMenuView* view);

    Signal<const std::shared_ptr<InAppProfile>&> OnBuyOfferTriggered;

private:
    void OnBuyClicked();

    Handle<Label> _priceLabel;
    std::shared_ptr<InAppProfile> _package;
};

} // namespace Quorvel::Game
