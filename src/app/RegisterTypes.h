#pragma once

namespace Quorvel::Game {

/// Describes every class of the host and the game to the type registry. Harmless to call again.
void RegisterGameTypes();

} // namespace Quorvel::Game
