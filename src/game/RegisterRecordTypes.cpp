/*
 * Enters the state records of duels, home, tutorial and voting, and one event, into the type
 * registry. A RegisterDerived list begins with the base type.
 */
#include "game/RegisterRecordTypes.h"

#include "game/duels/records/DuelState.h"
#include "game/home/records/DailyRewardsState.h"
#include "game/home/records/MainMenuState.h"
#include "game/tutorial/records/TutorialState.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterRecordTypes()
{
    Register<DuelState, MainMenuState, VotingState>();
    RegisterDerived<ModelBase, DailyRewardsState, TutorialState>();
    RegisterDerived<EventData, ThemeMenuTabSwitched>();
}

} // namespace Quorvel::Game
