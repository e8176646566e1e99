#include "game/duels/RegisterTypes.h"

#include "game/duels/DuelEvents.h"
#include "game/duels/screens/SetCompletePopup.h"
#include "game/duels/screens/SetCompletePopupView.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterDuelTypes()
{
    RegisterDerived<EventData, AvailableDuelsUpdated, DuelStartedEvent, DuelEndedEvent, DuelSubmitOutfitEvent,
                    ThemeSetStartedEvent, ThemeStartedEvent, SubthemeStartedEvent>();
    Register<SetCompletePopup, SetCompletePopupView>();
}

} // namespace Quorvel::Game
