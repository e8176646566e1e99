#pragma once

#include "host/base/Enum.h"

namespace Quorvel::Game {

/// How much of the figure a picture shows, and how large it is.
enum class CharacterRenderScope
{
    None,
    /// 1080x1920
    Body,
    /// 720x1280
    BodySmall,
    /// 400x400
    Face,
    /// 200x200
    FaceSmall
};
QUORVEL_ENUM(CharacterRenderScope, None, Body, BodySmall, Face, FaceSmall)

} // namespace Quorvel::Game
