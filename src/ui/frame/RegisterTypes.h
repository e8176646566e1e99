#pragma once

namespace Quorvel::Game {

void RegisterFrameTypes();

} // namespace Quorvel::Game
