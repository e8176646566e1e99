#pragma once

#include "host/base/Geometry.h"

namespace Quorvel::Host {

class Node;

/// Touches the scene through hit testing, running the frames that this takes. Points count from the bottom left.
namespace Finger {

Vec2 CentreOf(const Node& node);
void Tap(Vec2 point);
void Tap(const Node& node);
/// Presses, crosses the drag threshold and then moves by `travel` over that many frames, without letting go.
void Pull(Vec2 from, Vec2 travel, int frames = 6);
void Release();
void Swipe(Vec2 from, Vec2 travel, int frames = 6);
void Wheel(Vec2 point, Vec2 notches);

} // namespace Finger

} // namespace Quorvel::Host
