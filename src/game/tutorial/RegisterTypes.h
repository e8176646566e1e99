#pragma once

namespace Quorvel::Game {

void RegisterTutorialTypes();

} // namespace Quorvel::Game
