#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game {

/// The base of the two ways to show a character: live in layers, or as a finished picture.
class CharacterRenderer : public Component
{
};

} // namespace Quorvel::Game
