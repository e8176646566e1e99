/*
 * Keeps one panel of a scroll view in the middle of its window and glides to another on a swipe,
 * wheel turn, button or toggle. Setup collects the content's children, places them, hooks the
 * controls and can jump to the starting panel; adding and removing run it again. The drag handlers
 * record direction and speed, and OnUpdate acts on them once the pointer lets go. GoToPanel
 * changes only _targetPanel, and _currentPanel follows in SnapToTargetPanel when the panel has
 * nearly arrived. With a pagination node, its children must be as many as the panels.
 */
#include "ui/scroll/SnappedScroll.h"

#include "core/log/GameLog.h"
#include "host/assets/AssetStore.h"
#include "host/base/Clock.h"
#include "host/base/Log.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Toggle.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<SnappedScroll>({0.25f, 0.34f, 0.53f});

// Nearer than this a panel is in the middle: the glide ends, and a swipe has moved nothing.
constexpr float RestDistance = 0.1f;

} // namespace

void SnappedScroll::Describe(Type<SnappedScroll>& type)
{
    type.Base<Component>()
        .Field("movementAxis", &SnappedScroll::_movementAxis)
        .Field("automaticallyLayout", &SnappedScroll::_automaticallyLayout)
        .Field("sizeControl", &SnappedScroll::_sizeControl)
        .Field("panelSize", &SnappedScroll::_size)
        .Field("automaticLayoutSpacing", &SnappedScroll::_automaticLayoutSpacing)
        .Field("leftMargin", &SnappedScroll::_leftMargin)
        .Field("rightMargin", &SnappedScroll::_rightMargin)
        .Field("topMargin", &SnappedScroll::_topMargin)
        .Field("bottomMargin", &SnappedScroll::_bottomMargin)
        .Field("startingPanel", &SnappedScroll::_startingPanel)
        .Field("swipeGestures", &SnappedScroll::_swipeGestures)
        .Field("minimumSwipeSpeed", &SnappedScroll::_minimumSwipeSpeed)
        .Field("previousButton", &SnappedScroll::_previousButton)
        .Field("nextButton", &SnappedScroll::_nextButton)
        .Field("pagination", &SnappedScroll::_pagination)
        .Field("toggleNavigation", &SnappedScroll::_toggleNavigation)
        .Field("snapTarget", &SnappedScroll::_snapTarget)
        .Field("snappingSpeed", &SnappedScroll::_snappingSpeed)
        .Field("thresholdSnappingSpeed", &SnappedScroll::_thresholdSnappingSpeed)
        .Field("hardSnap", &SnappedScroll::_hardSnap)
        .Method("GoToPanel", &SnappedScroll::GoToPanel)
        .Method("GoToPreviousPanel", &SnappedScroll::GoToPreviousPanel)
        .Method("GoToNextPanel", &SnappedScroll::GoToNextPanel);
}

ScrollView& SnappedScroll::ScrollRect() const
{
    return *Handle(GetComponent<ScrollView>());
}

Node& SnappedScroll::Content() const
{
    return *Handle(ScrollRect().Content());
}

Node* SnappedScroll::Panel(int index) const
{
    return index >= 0 && index < std::ssize(_panels) ? _panels[index].Get() : nullptr;
}

int SnappedScroll::Clamped(int index) const
{
    // The inner max keeps the upper bound at 0 when there are no panels, since std::clamp needs
    // bounds in order.
    return std::clamp(index, 0, std::max(static_cast<int>(_panels.size()) - 1, 0));
}

void SnappedScroll::OnStart()
{
    if (!Validate())
        throw std::runtime_error("Invalid configuration.");
    Setup(true);
    _isInitialized = true;
}

bool SnappedScroll::Validate() const
{
    // Without a pagination node any number of panels passes.
    if (!_pagination || _pagination->ChildCount() == NumberOfPanels())
        return true;
    Logger.E("The number of toggles should be equivalent to the number of panels. There are currently {0} toggles and "
             "{1} panels. If you are adding panels dynamically during runtime, please update your pagination to "
             "reflect the number of panels you will have before adding.",
             _pagination->ChildCount(), NumberOfPanels());
    return false;
}

void SnappedScroll::Setup(bool updatePosition)
{
    _panels.assign(Content().Children().begin(), Content().Children().end());
    // With updatePosition the starting panel becomes both target and current. Without it both keep
    // their numbers, cut back to the panels that are left.
    _targetPanel = Clamped(updatePosition ? _startingPanel : _targetPanel);
    _currentPanel = updatePosition ? _targetPanel : Clamped(_currentPanel);
    if (_panels.empty())
        return;

    // The Fit size below is read from the node, so pending layout has to be done first.
    Layout::Update();
    if (_sizeControl == SizeControl::Fit)
        _size = GetNode().Size();
    SetUpScrollRect();
    if (_automaticallyLayout)
        LayOutPanels();
    if (updatePosition) {
        // Speed left over from a swipe would carry the content away from the panel it is about to
        // jump to.
        ScrollRect().StopMovement();
        // Moving the content back by the target's displacement puts that panel in the middle at
        // once, without a glide.
        Content().SetAnchoredPosition(Content().AnchoredPosition() - Displacement(_targetPanel));
        _nearestPanel = _targetPanel;
        _selected = true;
    }
    HookControls();
    ShowTargetOnToggles();
}

void SnappedScroll::SetUpScrollRect()
{
    ScrollView& scroll = ScrollRect();
    // With swipe gestures off neither axis scrolls, which leaves paging to the buttons, the
    // toggles and direct calls.
    scroll.SetHorizontal(_swipeGestures && Axis() == 0);
    scroll.SetVertical(_swipeGestures && Axis() == 1);
    // The wheel turns whole pages instead.
    scroll.SetScrollSensitivity(0);
    // The view's own edges would pull a small first or last panel away from the middle.
    if (_size[Axis()] < scroll.ViewRect().Size()[Axis()] - RestDistance || _leftMargin != _rightMargin ||
        _topMargin != _bottomMargin)
        scroll.SetMovementType(MovementType::Unrestricted);
}

void SnappedScroll::LayOutPanels()
{
    const int axis = Axis();
    // From the middle of one panel to the middle of the next. A size of 400 with a spacing of 0.25
    // gives 500.
    const float step = (1 + _automaticLayoutSpacing) * _size[axis];
    Placement placement;
    // Anchored to the content's left or bottom edge, so the positions below count up from there.
    placement.AnchorMin[axis] = placement.AnchorMax[axis] = 0;
    // Unequal margins shift the pivot, which is the point that Displacement brings to the middle.
    // The max keeps the division finite for a panel without size.
    placement.Pivot += Vec2{_rightMargin - _leftMargin, _topMargin - _bottomMargin} / (2.0f * glm::max(_size, 1.0f));

    Placement whole = placement;
    whole.AnchoredPosition = Content().AnchoredPosition();
    whole.SizeDelta = _size;
    // One panel plus a step for each further one: three panels of 400 with a step of 500 need
    // 1400. Setup returns before this when there are no panels, so the subtraction cannot wrap.
    whole.SizeDelta[axis] += step * static_cast<float>(_panels.size() - 1);
    Content().SetPlacement(whole);

    placement.SizeDelta = _size - Vec2{_leftMargin + _rightMargin, _topMargin + _bottomMargin};
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        // Half a panel in, then one step each: 200, 700 and 1200 for the same three.
        placement.AnchoredPosition[axis] = _size[axis] / 2 + step * static_cast<float>(i);
        _panels[i]->SetPlacement(placement);
    }
}

void SnappedScroll::HookControls()
{
    if (_previousButton)
        _previousButton->OnClick.AddOnce({this, &SnappedScroll::GoToPreviousPanel});
    if (_nextButton)
        _nextButton->OnClick.AddOnce({this, &SnappedScroll::GoToNextPanel});

    _toggles.clear();
    for (int index = 0; _pagination && index < _pagination->ChildCount(); ++index) {
        // A child without a Toggle still takes its place as null, so that an index here stays the
        // panel's index.
        Toggle* toggle = _toggles.emplace_back(_pagination->Children()[index]->GetComponent<Toggle>());
        if (!toggle)
            continue;
        // Setup runs again after each added or removed panel. Without this, a toggle would keep
        // its earlier handlers, some with an index that no longer fits.
        toggle->OnValueChanged.RemoveAll(this);
        // Switching a toggle on goes to its panel if toggle navigation is set. Any other change is
        // undone by showing the target again.
        toggle->OnValueChanged += {this, [this, index](bool isOn) {
                                       if (isOn && _toggleNavigation)
                                           GoToPanel(index);
                                       else
                                           ShowTargetOnToggles();
                                   }};
    }
}

void SnappedScroll::ShowTargetOnToggles()
{
    for (int index = 0; index < std::ssize(_toggles); ++index) {
        if (Toggle* toggle = _toggles[index]) {
            // Without notifying, because the handler set in HookControls would otherwise answer
            // with another GoToPanel. The target's own toggle takes no presses, so the user cannot
            // switch it off.
            toggle->SetIsOnWithoutNotify(index == _targetPanel);
            toggle->SetInteractable(index != _targetPanel);
        }
    }
}

// Runs the state between drags. A swipe still faster than the threshold is left to roll, and -1
// turns that waiting off. After that a selected target is glided to, a swipe picks a target, and a
// movement too weak for a swipe goes back to the current panel.
void SnappedScroll::OnUpdate()
{
    if (_panels.empty() || _dragging || _pressing)
        return;
    // A slow drag counts as a swipe too if it has brought another panel nearest to the middle.
    const bool swiped = _releaseSpeed >= _minimumSwipeSpeed || _currentPanel != DetermineNearestPanel();
    if (swiped && _thresholdSnappingSpeed != -1 && glm::length(ScrollRect().Velocity()) > _thresholdSnappingSpeed)
        OnPanelSelecting();
    else if (_selected)
        SnapToTargetPanel();
    else if (swiped)
        SelectTargetPanel();
    else
        GoToPanel(_currentPanel);
}

// Of the panel's pivot from the middle of the window.
Vec2 SnappedScroll::Displacement(int panel) const
{
    const Node* node = Panel(panel);
    if (!node)
        return {0, 0};
    const Rect bounds = ScrollRect().GetRectTransformBounds(node);
    // A panel spanning 300 to 700 with its pivot at 0.5 in a window centred on 0 gives 500.
    // Positive means it lies to the right or above, so the content has to move by the negative of
    // this.
    return bounds.Min + bounds.Size() * node->Pivot() - ScrollRect().ViewRect().LocalRect().Center();
}

int SnappedScroll::DetermineNearestPanel() const
{
    int nearest = 0;
    // A tie goes to the higher index, and with no panels the answer is 0.
    for (int index = 1; index < std::ssize(_panels); ++index)
        if (glm::length(Displacement(index)) <= glm::length(Displacement(nearest)))
            nearest = index;
    return nearest;
}

void SnappedScroll::SelectTargetPanel()
{
    _nearestPanel = DetermineNearestPanel();
    // Panels count from the left or the bottom, so a swipe to the left or down heads for higher numbers.
    const int heading = _releaseDirection == Direction::Left || _releaseDirection == Direction::Down ? 1 : -1;
    // Positive when the nearest panel has already gone past the middle in the direction of the
    // swipe. After a swipe to the left, a panel at -30 gives 30, so Next takes the one after it.
    // At 30 it gives -30: the panel is still arriving, so Next settles on it, while Previous
    // returns to the one before. GoToPanel clamps a step beyond either end.
    const float pastMiddle = -Displacement(_nearestPanel)[Axis()] * static_cast<float>(heading);
    if (_snapTarget == SnapTarget::Next && pastMiddle > RestDistance)
        GoToPanel(_nearestPanel + heading);
    else if (_snapTarget == SnapTarget::Previous && pastMiddle < -RestDistance)
        GoToPanel(_nearestPanel - heading);
    else
        GoToPanel(_nearestPanel);
}

void SnappedScroll::SnapToTargetPanel()
{
    const Node* target = Panel(_targetPanel);
    if (!target)
        return;
    const Vec2 way = Displacement(_targetPanel);
    // The glide covers a share of what is left, so it slows as it nears. At speed 10 and a frame
    // of 0.02 seconds that is a fifth: 100 becomes 80, then 64. The clamp keeps a long frame from
    // overshooting.
    const float share = Clamp01(Clock::DeltaTime() * _snappingSpeed);
    if (glm::length(way) > RestDistance)
        Content().SetAnchoredPosition(Content().AnchoredPosition() - way * share);

    // Counts as arrived within a tenth of the panel's width, so below 40 for a width of 400, while
    // the glide goes on to the rest distance. Once the two indexes agree, the change is not
    // reported again.
    if (_targetPanel != _currentPanel && glm::length(Displacement(_targetPanel)) < target->Size().x / 10) {
        _currentPanel = _targetPanel;
        OnPanelChanged();
    } else if (ScrollRect().Velocity() != Vec2{0, 0}) {
        OnPanelChanging();
    }
}

// An index out of range goes to the nearest end. The panel is only selected here; OnUpdate moves
// the content.
void SnappedScroll::GoToPanel(int panelNumber)
{
    _targetPanel = Clamped(panelNumber);
    _selected = true;
    OnPanelSelected();
    ShowTargetOnToggles();
    if (_hardSnap)
        ScrollRect().SetInertia(false);
}

void SnappedScroll::GoToPreviousPanel()
{
    // The step starts from the panel nearest the middle, not from the target. Pressing next twice
    // before a glide from 2 to 3 is half done selects 3 both times.
    _nearestPanel = DetermineNearestPanel();
    GoToPanel(_nearestPanel - 1);
}

void SnappedScroll::GoToNextPanel()
{
    _nearestPanel = DetermineNearestPanel();
    GoToPanel(_nearestPanel + 1);
}

void SnappedScroll::AddVelocity(Vec2 velocity)
{
    ScrollRect().SetVelocity(ScrollRect().Velocity() + velocity);
    // Lets OnUpdate choose a target again instead of pulling against the new speed.
    _selected = false;
}

bool SnappedScroll::TakesInput() const
{
    return !_panels.empty() && _swipeGestures && ScrollRect().IsActive();
}

void SnappedScroll::OnPointerDown(const PointerEvent& pointer)
{
    // Holds OnUpdate back from the press on, before any drag begins, so the content does not glide
    // away under the finger.
    _pressing = pointer.IsPrimary() && TakesInput();
}

void SnappedScroll::OnDragBegin(const PointerEvent& pointer)
{
    if (!pointer.IsPrimary() || !TakesInput())
        return;
    // Undoes what GoToPanel switched off for the last snap.
    if (_hardSnap)
        ScrollRect().SetInertia(true);
    _selected = false;
    _dragging = true;
}

void SnappedScroll::OnDragMove(const PointerEvent& pointer)
{
    const float movement = pointer.Delta[Axis()];
    // A frame without movement keeps the last direction, so holding still just before letting go
    // does not lose it.
    if (!_dragging || movement == 0)
        return;
    if (_movementAxis == MovementAxis::Vertical)
        _releaseDirection = movement > 0 ? Direction::Up : Direction::Down;
    else
        _releaseDirection = movement > 0 ? Direction::Right : Direction::Left;
}

void SnappedScroll::OnDragEnd(const PointerEvent&)
{
    // Only a drag that OnDragBegin accepted leaves a release speed behind.
    if (std::exchange(_dragging, false))
        _releaseSpeed = glm::length(ScrollRect().Velocity());
}

void SnappedScroll::OnWheelScroll(const PointerEvent& pointer)
{
    // Inside a list that scrolls, the wheel is that list's. One page at a time, however fast it is turned.
    const Node* parent = GetNode().Parent();
    // Turns are ignored until the panel last chosen has become the current one.
    if (!TakesInput() || _dragging || _targetPanel != _currentPanel ||
        (parent && parent->GetComponentInParent<ScrollView>()))
        return;
    const Vec2 turn = pointer.ScrollDelta;
    // On a horizontal scroll a plain wheel counts too: turned down, y is -1, which gives 1 and so
    // the next panel. On a vertical one an upward turn goes to the higher number, as panels count
    // from the bottom.
    const float onwards = _movementAxis == MovementAxis::Vertical ? turn.y : turn.x - turn.y;
    if (onwards != 0)
        GoToPanel(_targetPanel + (onwards > 0 ? 1 : -1));
}

bool SnappedScroll::AcceptsIndex(int index, int last) const
{
    // While there are no panels any index passes.
    if (NumberOfPanels() == 0 || (index >= 0 && index <= last))
        return true;
    Logger.E("Index must be an integer from 0 to {0}.", last);
    return false;
}

bool SnappedScroll::Add(const Node& panelTemplate, int index, const Action<>& onBeforeAdded,
                        const Action<Node&>& onAfterAdded)
{
    // An index equal to the number of panels is allowed and appends.
    if (!AcceptsIndex(index, NumberOfPanels()))
        return false;
    // Comes first so that the callback can add the toggle before PlacePanel compares the numbers.
    onBeforeAdded();
    Node& panel = panelTemplate.Clone(&Content());
    panel.SetActive(true);
    PlacePanel(panel, index);
    onAfterAdded(panel);
    return true;
}

bool SnappedScroll::Add(const std::string& address, int index, Action<> onBeforeAdded, Action<Node&> onAfterAdded)
{
    // Panels still loading count as well, so several can be queued in a row: with three present
    // and two on the way, AddToBack asks for index 5.
    if (!AcceptsIndex(index, NumberOfPanels() + _panelsLoading))
        return false;
    const auto arrived = [this, index, onBeforeAdded, onAfterAdded](const AssetHandle& load) {
        // Taken off before the check for failure, so that a panel which never arrives does not
        // stay in the count.
        --_panelsLoading;
        Node* panel = load.Instance();
        if (!panel)
            return Log::Fault(GetNode().Path() + ": cannot make a panel from \"" + load.Key() + "\".");
        onBeforeAdded();
        PlacePanel(*panel, index);
        onAfterAdded(*panel);
    };
    // Counted before the request, because the handler takes it off again on completion, however
    // soon that comes.
    ++_panelsLoading;
    AssetStore::Instantiate(address, &Content()).OnCompleted({this, arrived});
    return true;
}

bool SnappedScroll::AddToFront(const std::string& address, Action<> onBeforeAdded, Action<Node&> onAfterAdded)
{
    return Add(address, 0, std::move(onBeforeAdded), std::move(onAfterAdded));
}

bool SnappedScroll::AddToBack(const std::string& address, Action<> onBeforeAdded, Action<Node&> onAfterAdded)
{
    return Add(address, NumberOfPanels() + _panelsLoading, std::move(onBeforeAdded), std::move(onAfterAdded));
}

void SnappedScroll::PlacePanel(Node& panel, int index)
{
    panel.SetSiblingIndex(index);
    // When the toggles do not match, the panel stays among the children but is not laid out until
    // a later Setup.
    if (!Validate())
        return;
    // Keeps the same panel in view: with target 2, inserting at 1 makes it 3. Inserting at 2
    // leaves the number, so the new panel is shown.
    _startingPanel = _targetPanel > index ? _targetPanel + 1 : _targetPanel;
    Setup(true);
}

void SnappedScroll::Remove(int index)
{
    if (NumberOfPanels() == 0 || !AcceptsIndex(index, NumberOfPanels() - 1))
        return;
    // Has to take effect at once, because the checks and the count below expect the panel to be
    // gone.
    Content().Children()[index]->DestroyImmediate();
    if (!Validate())
        return;
    // The count is already one lower, so an index equal to it was the last. Removing target 3 of
    // four panels leaves three and starts at 2, whereas a removed target further in gives its
    // number to the next panel. Removing the only one yields -1, which Setup clamps to 0.
    const bool wasLastAndTarget = _targetPanel == index && index == NumberOfPanels();
    _startingPanel = wasLastAndTarget || _targetPanel > index ? _targetPanel - 1 : _targetPanel;
    Setup(true);
}

void SnappedScroll::RemoveWithToggle(int index)
{
    // The toggle goes first so that the numbers agree again by the time Remove validates them.
    if (_pagination && index >= 0 && index < _pagination->ChildCount())
        _pagination->Children()[index]->DestroyImmediate();
    Remove(index);
}

} // namespace Quorvel::Game
