#pragma once

namespace Quorvel::Game {

void RegisterHomeTypes();

} // namespace Quorvel::Game
