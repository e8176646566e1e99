#pragma once

namespace Quorvel::Game {

void RegisterVotingTypes();

} // namespace Quorvel::Game
