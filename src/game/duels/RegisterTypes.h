#pragma once

namespace Quorvel::Game {

void RegisterDuelTypes();

} // namespace Quorvel::Game
