#pragma once

#include "host/base/Geometry.h"
#include "host/base/Signal.h"

#include <cstddef>

namespace Quorvel::Host {

class Node;

/// The steps of a frame, in order. Deferred destruction follows the last.
enum class Stage
{
    Input,
    Update,
    Assets,
    Routines,
    Motion,
    LateUpdate,
    Layout,
    Draw
};

/// The frame loop and the root of the scene.
class Engine
{
public:
    /// Advances the clock and runs every stage once.
    static void RunFrame();
    /// A subsystem joins the frame here, usually in the constructor of its Global:
    ///     Engine::At(Stage::Motion) += {this, &Tweens::Advance};
    /// Every stage runs every frame, so a step with nothing to do must return at once.
    static Signal<>& At(Stage stage);

    /// The screen: 1080x1920 around the world's origin. Only its descendants are drawn and touched.
    static Node& Root();

    /// Raised for an active node whose size or children changed, or one of whose components was shown or hidden.
    static Signal<Node&>& LayoutChanged();

    static void RequestRedraw();
    /// Whether anything visible changed since the last call. For whoever presents the picture.
    static bool TakeRedrawRequest();

    static std::size_t LiveNodeCount();

    /// Destroys every node, with its hooks, then every Global. The next use starts a fresh host.
    static void Shutdown();
};

/// The logical screen. Screen points count from its lower left corner, world points from its centre; y is up in both.
struct Screen
{
    static constexpr float Width = 1080;
    static constexpr float Height = 1920;

    static Vec2 Size() { return {Width, Height}; }
    static Vec2 ToWorld(Vec2 screenPoint) { return screenPoint - Size() * 0.5f; }
    static Vec2 FromWorld(Vec2 worldPoint) { return worldPoint + Size() * 0.5f; }
    /// The whole screen in world points.
    static Rect WorldRect() { return {Size() * -0.5f, Size() * 0.5f}; }
    /// In screen points. All of it, unless a platform with a notch says otherwise.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
};

} // namespace Quorvel::Host
