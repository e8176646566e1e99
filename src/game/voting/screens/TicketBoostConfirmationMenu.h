#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// Follows the video that started the ticket boost, and leads to the voting page. It needs no setting up.
class TicketBoostConfirmationMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<TicketBoostConfirmationMenu>& type);

private:
    void Vote();
};

/// Its vote button.
class TicketBoostConfirmationMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<TicketBoostConfirmationMenuView>& type);

    Signal<> OnVoteTriggered;

private:
    void OnVoteClicked() { OnVoteTriggered(); }
};

} // namespace Quorvel::Game
