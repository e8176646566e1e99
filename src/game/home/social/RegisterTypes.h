#pragma once

namespace Quorvel::Game {

void RegisterSocialTypes();

} // namespace Quorvel::Game
