#pragma once

namespace Quorvel::Game {

void RegisterWidgetTypes();

} // namespace Quorvel::Game
