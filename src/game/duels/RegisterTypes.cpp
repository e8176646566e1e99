/*
 * Makes the duel events, screens and cells known to the host's type registry, in one call that
 * takes no input and returns nothing.
 */
#include "game/duels/RegisterTypes.h"

#include "game/duels/DuelEvents.h"
#include "game/duels/screens/AnimatedArrowController.h"
#include "game/duels/screens/DuelMenuView.h"
#include "game/duels/screens/DuelOpponentView.h"
#include "game/duels/screens/DuelResultsView.h"
#include "game/duels/screens/DuelRewardsView.h"
#include "game/duels/screens/DuelScoreSide.h"
#include "game/duels/screens/DuelSubthemeCell.h"
#include "game/duels/screens/DuelThemeCell.h"
#include "game/duels/screens/DuelThemeFullscreenView.h"
#include "game/duels/screens/DuelView.h"
#include "game/duels/screens/SetCompletePopup.h"
#include "game/duels/screens/SetCompletePopupView.h"
#include "game/duels/screens/ThemeSetCell.h"
#include "game/duels/screens/ThemeSetDetailsBlock.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterDuelTypes()
{
    // The events are registered together with their base, EventData, which comes first in the
    // list. Declaring an event in DuelEvents.h does not register it: it has to be named here as
    // well.
    RegisterDerived<EventData, AvailableDuelsUpdated, DuelStartedEvent, DuelEndedEvent, DuelSubmitOutfitEvent,
                    ThemeSetStartedEvent, ThemeStartedEvent, SubthemeStartedEvent>();
    Register<AnimatedArrowController, DuelContestant, DuelMenu, DuelMenuView, DuelOpponentView, DuelResultsView,
             DuelRewardsView, DuelScoreSide, DuelView>();
    // The cards and cells of the career, kept apart from the screens of a single duel above.
    Register<CareerCard, ThemeSetCell, DuelThemeCell, ThemeSetDetailsBlock, DuelThemeFullscreenView, SubthemeCell,
             DuelSubthemeCell>();
    Register<SetCompletePopup, SetCompletePopupView>();
}

} // namespace Quorvel::Game
