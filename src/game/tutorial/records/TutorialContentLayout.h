#pragma once

#include "host/base/Enum.h"

namespace Quorvel::Game {

/// Where a step's text appears.
enum class TutorialContentPosition
{
    Bottom,
    Top,
    None
};
QUORVEL_ENUM(TutorialContentPosition, Bottom, Top, None)

enum class TutorialContentBoxSize
{
    Default,
    Compact
};
QUORVEL_ENUM(TutorialContentBoxSize, Default, Compact)

} // namespace Quorvel::Game
