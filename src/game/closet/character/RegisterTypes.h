#pragma once

namespace Quorvel::Game {

void RegisterCharacterTypes();

} // namespace Quorvel::Game
