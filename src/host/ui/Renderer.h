#pragma once

#include "host/base/Geometry.h"
#include "host/draw/Bitmap.h"
#include "host/draw/frame/FramePlan.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Host {

class Graphic;
class Node;

/// Draws the scene under Engine::Root(), and knows what lies in front of what.
namespace Renderer {

enum class Quality
{
    /// One of a run of frames. What is changing size may be a little soft, and art that is slow to draw may come a few
    /// frames late; frames are asked for until all is there and sharp.
    Moving,
    /// A single picture.
    Still
};

/// What the last picture in a bitmap was made of, kept beside it.
using LastPicture = Host::LastPicture;

/// The whole screen, stretched over the bitmap. Every pixel comes out opaque. False when some art has still to come.
/// With the last picture drawn into the same bitmap, only what differs from it is painted, unless the quality is Still.
bool Draw(Bitmap& target, Quality quality = Quality::Moving, LastPicture* last = nullptr);
/// Pixels to a screen point in the picture drawn last, or before the first in the one expected; 0 while neither is
/// known. Art about to be shown is made ahead at this scale.
float PixelScale();
/// The size of the picture that the first frame will be drawn into, told before the scene is built: art shown from
/// the start can then have a worker make it during the frame's logic, where the first drawing would make it itself.
void ExpectPicture(int width, int height);
/// Whether no picture has been drawn since the host started, so that the next one draws all that is shown.
bool BeforeFirstPicture();

struct PlacedGraphic
{
    Graphic* Item = nullptr;
    /// The part of its rectangle that the screen and the masks leave, in screen points. Never empty.
    Rect Visible;
    /// Of the groups above it; its own colour is not counted.
    float GroupAlpha = 1;
    /// Whether it catches touches, as far as it, its groups and its canvases have a say.
    bool Touchable = false;
};

/// Every graphic on the screen, back to front, transparent or not. The pointers last until the end of the frame.
std::vector<PlacedGraphic> CollectGraphics();
/// Those of them that belong to the node or to nodes under it, in the same order, for less than all of them cost.
std::vector<PlacedGraphic> CollectGraphics(const Node& within);

/// The frontmost node with a touchable graphic at a screen point, unless a touch filter on it or above
/// vetoes it.
Node* HitTest(Vec2 screenPoint);
/// The same among graphics already collected, for trying many points in one frame.
Node* HitTest(const std::vector<PlacedGraphic>& graphics, Vec2 screenPoint);

} // namespace Renderer

} // namespace Quorvel::Host
