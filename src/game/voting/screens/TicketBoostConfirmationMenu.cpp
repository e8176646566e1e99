/*
 * Leads from the vote button to the voting page: the view raises OnVoteTriggered on a click, and
 * Vote opens the page and closes this popup.
 */
#include "game/voting/screens/TicketBoostConfirmationMenu.h"

#include "app/GameSystemProvider.h"
#include "game/voting/VotingController.h"
#include "game/voting/screens/NewVotingMenu.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void TicketBoostConfirmationMenu::Describe(Type<TicketBoostConfirmationMenu>& type)
{
    type.Base<BaseGameMenu>().Method("Vote", &TicketBoostConfirmationMenu::Vote);
}

void TicketBoostConfirmationMenu::Vote()
{
    // The challenge is asked for at the moment of the vote, so it follows the controller's state
    // then.
    NewVotingMenu::StartAndOpen(Systems(), Systems().GetVotingController().GetStartingVotingChallenge());
    Close();
}

void TicketBoostConfirmationMenuView::Describe(Type<TicketBoostConfirmationMenuView>& type)
{
    using Self = TicketBoostConfirmationMenuView;
    type.Base<BaseMenuView>()
        .Method("OnVoteClicked", &Self::OnVoteClicked)
        .Event("OnVoteTriggered", &Self::OnVoteTriggered);
}

} // namespace Quorvel::Game
