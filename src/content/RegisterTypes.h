#pragma once

namespace Quorvel::Game {

void RegisterContentTypes();

} // namespace Quorvel::Game
