#pragma once

namespace Quorvel::Game {

/// The features' records that bindings and saves name.
void RegisterRecordTypes();

} // namespace Quorvel::Game
