#pragma once

#include "host/base/Enum.h"
#include "host/base/Signal.h"
#include "host/scene/Node.h"
#include "host/ui/Pointer.h"

namespace Quorvel::Host {
class Button;
class ScrollView;
class Toggle;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// Makes the scroll view on its node a pager, which always comes to rest with one child of its content in the middle.
/// An optional pagination node holds exactly one Toggle for each panel.
class SnappedScroll : public Component, public IPressHandler, public IDragHandler, public IWheelHandler
{
public:
    enum class MovementAxis
    {
        Horizontal,
        Vertical
    };
    enum class Direction
    {
        Up,
        Down,
        Left,
        Right
    };
    enum class SnapTarget
    {
        Nearest,
        Previous,
        Next
    };
    enum class SizeControl
    {
        Manual,
        Fit
    };

    /// The standard pagination dot.
    static constexpr const char* ToggleAddress = "UI.Pagination.Toggle";

    static void Describe(Type<SnappedScroll>& type);

    /// The glide has reached a new panel.
    Signal<> OnPanelChanged;
    /// Each frame while it flies too fast to choose a panel.
    Signal<> OnPanelSelecting;
    /// A target has been chosen.
    Signal<> OnPanelSelected;
    /// Each frame while it glides and still has speed of its own.
    Signal<> OnPanelChanging;

    int CurrentPanel() const { return _currentPanel; }
    int TargetPanel() const { return _targetPanel; }
    int NearestPanel() const { return _nearestPanel; }
    int NumberOfPanels() const { return Content().ChildCount(); }
    /// As they were at the last Setup; null outside them.
    Node* Panel(int index) const;
    ScrollView& ScrollRect() const;
    Node& Content() const;
    Node* Pagination() const { return _pagination; }
    /// It has started and set itself up.
    bool IsInitialized() const { return _isInitialized; }

    /// These two take effect at the next Setup. The spacing is a share of the panel's size.
    void SetStartingPanel(int index) { _startingPanel = index; }
    void SetAutomaticLayoutSpacing(float spacing) { _automaticLayoutSpacing = spacing; }
    float AutomaticLayoutSpacing() const { return _automaticLayoutSpacing; }

    /// Whether there are as many toggles as panels. A mismatch is logged.
    bool Validate() const;
    /// Reads the panels and toggles anew and lays them out. With `updatePosition` it jumps to the starting panel.
    void Setup(bool updatePosition);

    /// An index past either end means that end.
    void GoToPanel(int panelNumber);
    void GoToPreviousPanel();
    void GoToNextPanel();
    void AddVelocity(Vec2 velocity);

    /// Adds a copy of a node at once, or a screen file when it has loaded. False for an index out of range. The toggle
    /// must be there by the end of `onBeforeAdded`.
    bool Add(const Node& panelTemplate, int index, const Action<>& onBeforeAdded = {},
             const Action<Node&>& onAfterAdded = {});
    bool Add(const std::string& address, int index, Action<> onBeforeAdded = {}, Action<Node&> onAfterAdded = {});
    bool AddToFront(const std::string& address, Action<> onBeforeAdded = {}, Action<Node&> onAfterAdded = {});
    bool AddToBack(const std::string& address, Action<> onBeforeAdded = {}, Action<Node&> onAfterAdded = {});
    /// Takes in a new child of the content.
    void PlacePanel(Node& panel, int index);

    /// The toggle must have gone first.
    void Remove(int index);
    void RemoveFromFront() { Remove(0); }
    void RemoveFromBack() { Remove(NumberOfPanels() - 1); }
    void RemoveWithToggle(int index);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { _pressing = false; }
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;
    void OnWheelScroll(const PointerEvent& pointer) override;

protected:
    void OnStart() override;
    void OnHidden() override { _dragging = _pressing = false; }
    void OnUpdate() override;

private:
    int Axis() const { return static_cast<int>(_movementAxis); }
    int Clamped(int index) const;
    bool TakesInput() const;
    bool AcceptsIndex(int index, int last) const;

    void SetUpScrollRect();
    void LayOutPanels();
    void HookControls();
    void ShowTargetOnToggles();

    Vec2 Displacement(int panel) const;
    int DetermineNearestPanel() const;
    void SelectTargetPanel();
    void SnapToTargetPanel();

    MovementAxis _movementAxis = MovementAxis::Horizontal;
    bool _automaticallyLayout = true;
    SizeControl _sizeControl = SizeControl::Fit;
    Vec2 _size{400, 250};
    float _automaticLayoutSpacing = 0.25f;
    float _leftMargin = 0;
    float _rightMargin = 0;
    float _topMargin = 0;
    float _bottomMargin = 0;
    int _startingPanel = 0;
    bool _swipeGestures = true;
    float _minimumSwipeSpeed = 0;
    Handle<Button> _previousButton;
    Handle<Button> _nextButton;
    Handle<Node> _pagination;
    bool _toggleNavigation = true;
    SnapTarget _snapTarget = SnapTarget::Next;
    float _snappingSpeed = 10;
    /// Above this speed it flies on without snapping; -1 is never.
    float _thresholdSnappingSpeed = -1;
    /// No inertia once a target has been chosen.
    bool _hardSnap = true;

    std::vector<Handle<Node>> _panels;
    std::vector<Handle<Toggle>> _toggles;
    int _panelsLoading = 0;
    int _nearestPanel = 0;
    int _targetPanel = 0;
    int _currentPanel = 0;
    bool _dragging = false;
    bool _pressing = false;
    bool _selected = false;
    bool _isInitialized = false;
    float _releaseSpeed = 0;
    Direction _releaseDirection = Direction::Up;
};

using SnapAxis = SnappedScroll::MovementAxis;
using SnapTarget = SnappedScroll::SnapTarget;
using SnapSizeControl = SnappedScroll::SizeControl;
QUORVEL_ENUM(SnapAxis, Horizontal, Vertical)
QUORVEL_ENUM(SnapTarget, Nearest, Previous, Next)
QUORVEL_ENUM(SnapSizeControl, Manual, Fit)

} // namespace Quorvel::Game
