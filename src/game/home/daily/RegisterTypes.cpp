#include "game/home/daily/RegisterTypes.h"

#include "game/home/daily/DailyRewardsController.h"
#include "game/home/records/DailyRewardsEvents.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterDailyRewardsTypes()
{
    Register<DailyRewardsController>();
    RegisterDerived<EventData, CollectFreeDailyRewardEvent, CollectPremiumDailyRewardEvent,
                    UnlockDailyRewardsFeatureEvent>();
}

} // namespace Quorvel::Game
