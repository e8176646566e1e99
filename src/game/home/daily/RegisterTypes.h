#pragma once

namespace Quorvel::Game {

void RegisterDailyRewardsTypes();

} // namespace Quorvel::Game
