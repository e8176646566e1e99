/*
 * Carries a currency, its HUD position, an amount and a flag to the view as properties, and ties
 * the popup's life to sound and HUD. Setup fills the properties, loading the view plays the
 * purchase sound, and closing refreshes the currency's counter. Both click handlers just close, so
 * they share that last step.
 */
#include "ui/widgets/rewards/InAppConfirmationMenu.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "ui/frame/HUDController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void InAppConfirmationMenu::Describe(Type<InAppConfirmationMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Property("Currency", &InAppConfirmationMenu::Currency)
        .Property("ResourceTargetPosition", &InAppConfirmationMenu::ResourceTargetPosition)
        .Property("Amount", &InAppConfirmationMenu::Amount)
        .Property("AdConfirmation", &InAppConfirmationMenu::AdConfirmation)
        .Method("CollectClicked", &InAppConfirmationMenu::CollectClicked)
        .Method("CloseClicked", &InAppConfirmationMenu::CloseClicked);
}

void InAppConfirmationMenu::Setup(int amount, const GameResource& type, bool adConfirmation)
{
    SetCurrency(&type);
    // Read once, here: the icons fly to where the counter was at Setup.
    SetResourceTargetPosition(Menus().HUD().GetIconPosition(type.HudIconName));
    SetAmount(amount);
    SetAdConfirmation(adConfirmation);
}

void InAppConfirmationMenu::OnViewLoaded()
{
    BaseGameMenu::OnViewLoaded();
    SoundManager::Create().PlayEffect(SoundParameters::InappPurchased);
}

// However the popup is left, the counter catches up with the wallet.
void InAppConfirmationMenu::OnClose()
{
    // Without a Setup there is no currency, and so no counter to name.
    if (_currency)
        Menus().HUD().AnimateResourceRefresh(_currency->Name, true);
}

} // namespace Quorvel::Game
