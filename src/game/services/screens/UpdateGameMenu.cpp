/*
 * Sends the player to the store through the same link that the rating controller uses, then closes
 * the menu. The view's OnUpdateClicked raises OnUpdateTriggered, which is paired with the menu's
 * Update.
 */
#include "game/services/screens/UpdateGameMenu.h"

#include "app/GameSystemProvider.h"
#include "game/services/RatingController.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void UpdateGameMenu::Describe(Type<UpdateGameMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Attribute(AllowDuringLoading{})
        .Method("Update", &UpdateGameMenu::Update);
}

void UpdateGameMenu::Update()
{
    // This opens the link only; it does not go through Rate, as the rating prompt does.
    Systems().GetRatingController().OpenRateLink();
    Close();
}

void UpdateGameMenuView::Describe(Type<UpdateGameMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Method("OnUpdateClicked", &UpdateGameMenuView::OnUpdateClicked)
        .Event("OnUpdateTriggered", &UpdateGameMenuView::OnUpdateTriggered);
}

} // namespace Quorvel::Game
