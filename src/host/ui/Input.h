#pragma once

#include "host/base/Enum.h"
#include "host/ui/Pointer.h"

#include <string>

namespace Quorvel::Host {

class TextField;

enum class Key
{
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
    Escape
};
QUORVEL_ENUM(Key, Backspace, Delete, Left, Right, Home, End, Enter, Escape)

/// Where the player's touches and typing enter the scene. There is one pointer: a press made while another button is
/// held is ignored. Positions are logical screen pixels from the bottom left.
class Input
{
public:
    /// How far a finger may wander before a tap becomes a drag.
    static constexpr float DragThreshold = 20;

    /// The window or the test driver reports here; handlers hear of it, in order, at the next frame's Input stage.
    static void PointerDown(Vec2 position, PointerButton button = PointerButton::Primary);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position, PointerButton button = PointerButton::Primary);
    /// Ends a press without a click.
    static void CancelPointer();
    static void Wheel(Vec2 position, Vec2 notches);
    static void TypeText(std::string utf8);
    static void PressKey(Key key);

    static Vec2 PointerPosition();
    static bool IsPointerDown();

    /// Makes the node catch touches in its whole rectangle, through an invisible graphic if it has none.
    static void MakeTouchable(Node& node);
    /// The frontmost node that a finger at this point would land on.
    static Node* HitTest(Vec2 screenPoint);
    /// The nodes whose handlers would hear of a tap, and of a drag, that begins on this one.
    static Node* TapReceiver(Node* hit);
    static Node* DragReceiver(Node* hit);

    /// The field that typing goes to.
    static TextField* Focus();
    static void SetFocus(TextField* field);
};

} // namespace Quorvel::Host
