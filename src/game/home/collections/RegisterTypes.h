#pragma once

namespace Quorvel::Game {

void RegisterCollectionTypes();

} // namespace Quorvel::Game
