#pragma once

#include "host/base/Enum.h"

#include <typeindex>
#include <vector>

namespace Quorvel::Game {

/// The layers of the menu canvas, back to front. From 1000 on they lie on the overlay canvas.
enum class UILayer
{
    Pages = 0,
    Menus = 1,
    HUD = 2,
    MenuOverlay = 3,
    Notices = 4,
    ResourceAnimations = 5,
    Tutorials = 6,
    Transitions = 500,
    OverlayPopups = 1000,
};
QUORVEL_ENUM(UILayer, Pages, Menus, HUD, MenuOverlay, Notices, ResourceAnimations, Tutorials, Transitions,
             OverlayPopups)

/// Flags.
enum class HUDSection
{
    None = 0,
    Top = 1,
    Bottom = 2,
    Both = Top | Bottom
};
QUORVEL_ENUM(HUDSection, None, Top, Bottom, Both)

enum class MenuDisplayMode
{
    /// At once, over whatever is open.
    Instant,
    /// When no popup is open.
    Queued,
    /// Alone: every open popup is closed for it.
    Single,
};

// Marks for a menu's Describe, as in `.Attribute(ViewLayer{UILayer::MenuOverlay})`. Subclasses inherit them.

/// Where the popup's view goes; Menus without it.
struct ViewLayer
{
    UILayer Layer = UILayer::Menus;
};

/// The popup may leave the queue before the game has loaded.
struct AllowDuringLoading
{
};

struct ControlledCells
{
    std::vector<std::type_index> Classes;
};

/// The cells, by exact class, whose events the menu handles.
template <class... TCell>
ControlledCells ControlsCell()
{
    return {{typeid(TCell)...}};
}

} // namespace Quorvel::Game
