#pragma once

namespace Quorvel::Game {

void RegisterClosetTypes();

} // namespace Quorvel::Game
