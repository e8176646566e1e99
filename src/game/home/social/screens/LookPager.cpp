/*
 * Readies a scroll row for new cards: initializes it, drops what it held, and leaves the side
 * spacing until the container awakes.
 */
#include "game/home/social/screens/LookPager.h"

namespace Quorvel::Game::LookPager {

namespace {

constexpr float PeepWidth = 50;
constexpr float PeepShare = 0.025f;

} // namespace

void Prepare(ScrollSnapContainer& container)
{
    container.Initialize();
    container.RemoveAll();
    container.InvokeOnAwake(
        {&container, [&container] { container.SetSidePanelSpacingToOffsetFromSide(PeepWidth, PeepShare); }});
}

} // namespace Quorvel::Game::LookPager
