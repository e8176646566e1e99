#pragma once

namespace Quorvel::Game {

void RegisterDataTypes();

} // namespace Quorvel::Game
