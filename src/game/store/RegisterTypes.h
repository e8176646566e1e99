#pragma once

namespace Quorvel::Game {

void RegisterStoreTypes();

} // namespace Quorvel::Game
