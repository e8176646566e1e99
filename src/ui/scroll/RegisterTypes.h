#pragma once

namespace Quorvel::Game {

void RegisterScrollTypes();

} // namespace Quorvel::Game
