/*
 * Turns gestures into pointer input and runs frames so that the engine sees each step. A tap is a
 * press, a frame and a release. A swipe is a pull followed by the same release, which lifts the
 * pointer wherever it was last.
 */
#include "support/Finger.h"

#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Input.h"

namespace Quorvel::Host::Finger {

Vec2 CentreOf(const Node& node)
{
    return Screen::FromWorld(node.WorldRect().Center());
}

void Tap(Vec2 point)
{
    Input::PointerDown(point);
    Engine::RunFrame();
    Release();
}

void Tap(const Node& node)
{
    Tap(CentreOf(node));
}

void Pull(Vec2 from, Vec2 travel, int frames)
{
    Input::PointerDown(from);
    // One unit past the threshold, so the drag has begun before the counted moves. Travel must not
    // be zero, since it is normalized. With 6 frames, frame 3 lands at start plus half the travel.
    const Vec2 start = from + glm::normalize(travel) * (Input::DragThreshold + 1);
    Input::PointerMove(start);
    Engine::RunFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PointerMove(start + travel * (static_cast<float>(frame) / static_cast<float>(frames)));
        Engine::RunFrame();
    }
}

void Release()
{
    Input::PointerUp(Input::PointerPosition());
    Engine::RunFrame();
}

void Swipe(Vec2 from, Vec2 travel, int frames)
{
    Pull(from, travel, frames);
    Release();
}

void Wheel(Vec2 point, Vec2 notches)
{
    Input::Wheel(point, notches);
    Engine::RunFrame();
}

} // namespace Quorvel::Host::Finger
