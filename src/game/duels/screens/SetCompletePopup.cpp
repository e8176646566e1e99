/*
 * Feeds the popup for a finished theme set through bindable properties, and ties it to the
 * resource counter in the HUD. Setup comes first, because loading and closing both read the
 * currency it stores.
 */
#include "game/duels/screens/SetCompletePopup.h"

#include "game/duels/records/ThemeSetProfile.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void SetCompletePopup::Describe(Type<SetCompletePopup>& type)
{
    type.Base<BaseGameMenu>()
        .Property("Currency", &SetCompletePopup::Currency)
        .Property("ResourceTargetPosition", &SetCompletePopup::ResourceTargetPosition)
        .Property("Amount", &SetCompletePopup::Amount)
        .Property("SetName", &SetCompletePopup::SetName)
        .Method("CollectClicked", &SetCompletePopup::CollectClicked);
}

void SetCompletePopup::Setup(const ThemeSetProfile& set, int amount, const GameResource& type)
{
    // Only the address of the resource is kept, and it is read again in OnClose, so the resource
    // must outlive the popup.
    SetSetName(set.Name);
    SetCurrency(&type);
    SetAmount(std::to_string(amount));
}

void SetCompletePopup::OnViewLoaded()
{
    // Without a currency the target keeps its former value.
    if (_currency)
        SetResourceTargetPosition(Menus().HUD().GetIconPosition(_currency->HudIconName));
}

// However the popup is left, the counter catches up with the wallet.
void SetCompletePopup::OnClose()
{
    if (_currency)
        Menus().HUD().AnimateResourceRefresh(_currency->Name);
}

} // namespace Quorvel::Game
