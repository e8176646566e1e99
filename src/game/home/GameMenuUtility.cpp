/*
 * Asks the menu manager for the current page and reads the phase and the challenge from it, with
 * fixed answers for a page of another kind.
 */
#include "game/home/GameMenuUtility.h"

#include "app/GameSystemProvider.h"
#include "ui/frame/UIController.h"
#include "ui/menus/BaseMenuPage.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

const IMenuPhasePage* GameMenuUtility::CurrentPage() const
{
    // The cast gives null for a page of another kind, and for no page.
    return dynamic_cast<const IMenuPhasePage*>(_systems.GetUI().GetMenuManager().CurrentPage());
}

MenuPhase GameMenuUtility::GetCurrentMenuPhase() const
{
    const IMenuPhasePage* page = CurrentPage();
    return page ? page->CurrentPhase() : MenuPhase::Unknown;
}

int GameMenuUtility::GetCurrentShopMenuChallenge() const
{
    const IMenuPhasePage* page = CurrentPage();
    return page ? page->ChallengeId() : -1;
}

} // namespace Quorvel::Game
