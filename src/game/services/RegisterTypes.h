#pragma once

namespace Quorvel::Game {

void RegisterServiceTypes();

} // namespace Quorvel::Game
