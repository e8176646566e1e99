#pragma once

#include "host/scene/Node.h"

namespace Quorvel::Game {

/// At its start, puts a world object at a fraction of the screen.
class RelativeScreenPositioner final : public Component
{
public:
    static void Describe(Type<RelativeScreenPositioner>& type);

    /// The offset moves the screen's upper right corner.
    static void AdjustPosition(Node& node, Vec2 relativePosition, Vec2 screenOffset, bool isXActive, bool isYActive);
    void AdjustPosition();

private:
    void OnStart() override { AdjustPosition(); }

    Vec2 _relativePosition{0, 0};
    Vec2 _screenSpaceOffsetFromMax{0, 0};
    bool _isXActive = false;
    bool _isYActive = false;
};

} // namespace Quorvel::Game
