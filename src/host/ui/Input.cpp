/*
 * Queues raw pointer, wheel and keyboard reports as closures and replays them in order at the
 * Input stage, as calls on the handlers of the nodes concerned. One Dispatcher holds the queue,
 * the current press, the last position and the focused field. A press fixes its receivers as it
 * goes down, and later moves, the release or a cancel go to those, wherever the pointer is by
 * then. Queries read the dispatcher at once, so they show what the last replayed step left, not
 * what is still queued.
 */
#include "host/ui/Input.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/Node.h"
#include "host/ui/Image.h"
#include "host/ui/Renderer.h"
#include "host/ui/TextField.h"

#include <optional>

namespace Quorvel::Host {

namespace {

// The handles are gathered before any handler is called, so a handler that adds or removes
// components does not disturb the walk over them.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const Node* node)
{
    std::vector<Handle<Component>> handlers;
    if (node)
        for (Component* component : node->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
                handlers.emplace_back(component);
    return handlers;
}

// The nearest node wins, starting with the given one. A node whose only such handler is disabled
// is passed over, and null comes back if none is found.
template <class Handler>
Node* Receiver(Node* node)
{
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& pointer)
{
    // Checked again here, because an earlier handler in the same list may have disabled or
    // destroyed this one.
    for (const Handle<Component>& component : HandlersOn<Handler>(node))
        if (component && component->IsActiveAndEnabled())
            Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(pointer); });
}

// Turns raw presses and moves into the handlers' calls.
class Dispatcher : public Object
{
public:
    Dispatcher() { Engine::At(Stage::Input) += {this, &Dispatcher::Drain}; }

    Vec2 Position{0, 0};
    Handle<TextField> Focus;

    bool IsDown() const { return _press.has_value(); }

    // The step runs after the caller has returned, so it must capture its arguments by value.
    template <class F>
    static void Post(F step)
    {
        Dispatcher& self = Global<Dispatcher>();
        self._pending.push_back({&self, [&self, step] { step(self); }});
    }

    void Down(Vec2 position, PointerButton button)
    {
        if (_press)
            return;
        Position = position;
        Node* hit = Input::HitTest(position);
        // The three receivers are sought separately and may differ: a button can take the press
        // and the click while the list around it takes the drag.
        _press = Press{{button, position, position, {0, 0}, {0, 0}, hit},
                       Receiver<IPressHandler>(hit),
                       Receiver<IClickHandler>(hit),
                       Receiver<IDragHandler>(hit)};
        // Pressing anywhere but on the focused field's own node, empty space included, ends the
        // typing.
        if (Focus && &Focus->GetNode() != _press->Clicked)
            Focus = nullptr;
        Send(_press->Pressed, &IPressHandler::OnPointerDown, _press->Pointer);
        Send(_press->Dragged, &IDragHandler::OnPotentialDrag, _press->Pointer);
    }

    void Move(Vec2 position)
    {
        Position = position;
        if (!_press || position == _press->Pointer.Position)
            return;
        PointerEvent& pointer = _press->Pointer;
        // Taken before Position is overwritten, or it would come out as zero.
        pointer.Delta = position - pointer.Position;
        pointer.Position = position;
        // Measured from where the press began, not from the last move. Pressed at x = 100, a move
        // to 115 does nothing yet; one to 121 is 21 away, so the drag begins and its first
        // OnDragMove follows at once with a delta of 6.
        if (!_press->Dragging && _press->Dragged &&
            glm::distance(position, pointer.PressPosition) > Input::DragThreshold)
            BeginDrag();
        if (_press->Dragging)
            Send(_press->Dragged, &IDragHandler::OnDragMove, pointer);
    }

    void Up(Vec2 position, PointerButton button)
    {
        if (!_press || _press->Pointer.Button != button)
            return;
        // A release far from the last move can itself begin the drag, which then rules out the
        // click.
        Move(position);
        // Copied because Cancel empties _press.
        const Press press = *_press;
        // Before the hit test, so that a button which dipped away from under the finger is back at its full size.
        Cancel();
        // The receiver is sought afresh under the release point, so sliding off a button before
        // letting go gives no click.
        if (!press.Dragging && press.Clicked && Receiver<IClickHandler>(Input::HitTest(position)) == press.Clicked)
            Send(press.Clicked, &IClickHandler::OnPointerClick, press.Pointer);
    }

    void Cancel()
    {
        // Emptied before the handlers are told, so IsPointerDown is already false for them.
        const std::optional<Press> press = std::exchange(_press, std::nullopt);
        if (!press)
            return;
        Send(press->Pressed, &IPressHandler::OnPointerUp, press->Pointer);
        if (press->Dragging)
            Send(press->Dragged, &IDragHandler::OnDragEnd, press->Pointer);
    }

    // A disabled field keeps the focus but gets no typing until it is active and interactable
    // again.
    TextField* Typist() const
    {
        return Focus && Focus->IsActiveAndEnabled() && Focus->IsInteractable() ? Focus.Get() : nullptr;
    }

private:
    struct Press
    {
        PointerEvent Pointer;
        Handle<Node> Pressed;
        Handle<Node> Clicked;
        Handle<Node> Dragged;
        bool Dragging = false;
    };

    // Where the pressed node is not the dragged one, its handle is cleared as it is told, so
    // Cancel does not send it a second OnPointerUp.
    void BeginDrag()
    {
        _press->Dragging = true;
        // A button inside a list lets go as the list takes over.
        if (_press->Pressed.Get() != _press->Dragged.Get())
            Send(std::exchange(_press->Pressed, nullptr), &IPressHandler::OnPointerUp, _press->Pointer);
        Send(_press->Dragged, &IDragHandler::OnDragBegin, _press->Pointer);
    }

    void Drain()
    {
        // The queue is swapped out first: a step posted by a handler lands in the new one and
        // waits for the next drain, leaving this loop and the current press undisturbed.
        for (const Action<>& step : std::exchange(_pending, {}))
            Guarded(step);
    }

    std::vector<Action<>> _pending;
    std::optional<Press> _press;
};

} // namespace

void Input::PointerDown(Vec2 position, PointerButton button)
{
    Dispatcher::Post([=](Dispatcher& dispatcher) { dispatcher.Down(position, button); });
}

void Input::PointerMove(Vec2 position)
{
    Dispatcher::Post([=](Dispatcher& dispatcher) { dispatcher.Move(position); });
}

void Input::PointerUp(Vec2 position, PointerButton button)
{
    Dispatcher::Post([=](Dispatcher& dispatcher) { dispatcher.Up(position, button); });
}

void Input::CancelPointer()
{
    Dispatcher::Post([](Dispatcher& dispatcher) { dispatcher.Cancel(); });
}

// Needs no press and leaves PointerPosition as it was.
void Input::Wheel(Vec2 position, Vec2 notches)
{
    Dispatcher::Post([=](Dispatcher&) {
        Node* hit = HitTest(position);
        const PointerEvent pointer{PointerButton::Primary, position, position, {0, 0}, notches, hit};
        Send(Receiver<IWheelHandler>(hit), &IWheelHandler::OnWheelScroll, pointer);
    });
}

void Input::TypeText(std::string utf8)
{
    Dispatcher::Post([text = std::move(utf8)](Dispatcher& dispatcher) {
        if (TextField* field = dispatcher.Typist())
            field->Insert(text);
    });
}

void Input::PressKey(Key key)
{
    Dispatcher::Post([=](Dispatcher& dispatcher) {
        if (TextField* field = dispatcher.Typist())
            field->HandleKey(key);
    });
}

Vec2 Input::PointerPosition()
{
    return Global<Dispatcher>().Position;
}

bool Input::IsPointerDown()
{
    return Global<Dispatcher>().IsDown();
}

Node* Input::HitTest(Vec2 screenPoint)
{
    return Renderer::HitTest(screenPoint);
}

void Input::MakeTouchable(Node& node)
{
    auto* graphic = node.GetComponent<Graphic>();
    (graphic ? *graphic : node.AddComponent<Image>()).SetTouchable(true);
}

// A click handler further up outranks a press handler on the hit node itself.
Node* Input::TapReceiver(Node* hit)
{
    Node* receiver = Receiver<IClickHandler>(hit);
    return receiver ? receiver : Receiver<IPressHandler>(hit);
}

Node* Input::DragReceiver(Node* hit)
{
    return Receiver<IDragHandler>(hit);
}

TextField* Input::Focus()
{
    return Global<Dispatcher>().Focus;
}

// Takes effect at once, not through the queue, so text still waiting there goes to the new field.
void Input::SetFocus(TextField* field)
{
    Global<Dispatcher>().Focus = field;
}

} // namespace Quorvel::Host
