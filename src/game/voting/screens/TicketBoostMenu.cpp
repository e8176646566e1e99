/*
 * Offers the ticket boost and requests its video: Setup prepares the text that the view binds to,
 * and Watch asks the ad controller for the video and closes the popup.
 */
#include "game/voting/screens/TicketBoostMenu.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/tunables/ParametersData.h"
#include "game/store/AdController.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void TicketBoostMenu::Describe(Type<TicketBoostMenu>& type)
{
    type.Base<BaseGameMenu>().Property("Text", &TicketBoostMenu::Text).Method("Watch", &TicketBoostMenu::Watch);
}

// Must run before the text is of use, as Text is empty until then.
void TicketBoostMenu::Setup()
{
    // Whole minutes only: 1800 gives 30, 1850 gives 30 too, and anything under 60 gives 0.
    const int minutes = GetParametersData().TicketBoostDuration / 60;
    _text = Localization()->GetFormattedStringForKey("TicketBoostMenu.Info", minutes);
}

void TicketBoostMenu::Watch()
{
    Systems().GetAdController().VideoAdClicked(AdPlacements::RunwayTickets);
    Close();
}

void TicketBoostMenuView::Describe(Type<TicketBoostMenuView>& type)
{
    using Self = TicketBoostMenuView;
    type.Base<BaseMenuView>()
        .Field("text", &Self::_text)
        .BindTo("Text", &Self::SetText)
        .Method("OnWatchClicked", &Self::OnWatchClicked)
        .Event("OnWatchTriggered", &Self::OnWatchTriggered);
}

} // namespace Quorvel::Game
