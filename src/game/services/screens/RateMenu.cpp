/*
 * Handles the two answers to the rating prompt. RateNow runs the completion callback and starts
 * the rating, while RateLater passes the callback on to RatedNegativePopup. Both then close the
 * menu, and OnClose reports the outcome.
 */
#include "game/services/screens/RateMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/model/UserState.h"
#include "game/services/RatingController.h"
#include "game/services/records/PromptEvents.h"
#include "game/services/screens/RatedNegativePopup.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void RateMenu::Describe(Type<RateMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Method("RateNow", &RateMenu::RateNow)
        .Method("RateLater", &RateMenu::RateLater);
}

void RateMenu::RateNow()
{
    _onComplete();
    Systems().GetRatingController().Rate();
    Close();
}

void RateMenu::RateLater()
{
    // The callback is copied to the popup and not run here, so whoever waits for completion goes
    // on waiting until the popup is dismissed.
    Menus().OpenMenu<RatedNegativePopup>()->Setup(_onComplete);
    Close();
}

void RateMenu::OnClose()
{
    // The reported choice is read from the user state, not from the button pressed, so RateNow
    // calls Rate before Close.
    EventQueue::CallEvent(UserRatedGame(this, Systems().GetGameState().GetUserState().HasRated()));
}

void RateMenuView::Describe(Type<RateMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Method("RateNow", &RateMenuView::RateNow)
        .Method("RateLater", &RateMenuView::RateLater)
        .Event("OnRateNowTriggered", &RateMenuView::OnRateNowTriggered)
        .Event("OnRateLaterTriggered", &RateMenuView::OnRateLaterTriggered);
}

} // namespace Quorvel::Game
