#pragma once

namespace Quorvel::Game {

void RegisterMenuTypes();

} // namespace Quorvel::Game
