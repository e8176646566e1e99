/*
 * Turns a fraction of the screen into a world position and moves a node there, on the chosen axes
 * only. The static form does the work for any node, and the component passes its own fields to it.
 */
#include "ui/widgets/layout/RelativeScreenPositioner.h"

#include "host/base/Type.h"
#include "host/scene/Engine.h"

namespace Quorvel::Game {
namespace {

const Vec2 DEFAULT_SCREEN_SIZE{1080, 1920};
constexpr float SIZE_MATCH_WIDTH = 0.5f;

} // namespace

void RelativeScreenPositioner::Describe(Type<RelativeScreenPositioner>& type)
{
    type.Base<Component>()
        .Field("relativePosition", &RelativeScreenPositioner::_relativePosition)
        .Field("screenSpaceOffsetFromMax", &RelativeScreenPositioner::_screenSpaceOffsetFromMax)
        .Field("isXActive", &RelativeScreenPositioner::_isXActive)
        .Field("isYActive", &RelativeScreenPositioner::_isYActive);
}

void RelativeScreenPositioner::AdjustPosition(Node& node, Vec2 relativePosition, Vec2 screenOffset, bool isXActive,
                                              bool isYActive)
{
    if (!isXActive && !isYActive)
        return;
    const Vec2 ratio = Screen::Size() / DEFAULT_SCREEN_SIZE;
    // The offset is meant for the default size and grows with the mean of the two ratios: a screen
    // of 2160 by 1920 has 2 and 1, which gives 1.5.
    const float scale = ratio.x * SIZE_MATCH_WIDTH + ratio.y * (1 - SIZE_MATCH_WIDTH);
    // The offset is added before the multiplication, so a fraction of 0.5 applies half of it and a
    // fraction of 0 none.
    const Vec2 wanted = Screen::ToWorld((Screen::Size() + screenOffset * scale) * relativePosition);
    const Vec2 current = node.WorldPosition();
    node.SetWorldPosition({isXActive ? wanted.x : current.x, isYActive ? wanted.y : current.y});
}

void RelativeScreenPositioner::AdjustPosition()
{
    AdjustPosition(GetNode(), _relativePosition, _screenSpaceOffsetFromMax, _isXActive, _isYActive);
}

} // namespace Quorvel::Game
