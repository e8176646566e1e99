/*
 * Works out which sticky elements reach outside the window and tells listeners, edge by edge, when
 * the nearest one changes. Every content move and every full refresh runs two passes in a fixed
 * order: UpdateStickyPositions marks each element with the edge it has left by, then
 * CalculateAttachedStickies picks from those marks and raises the signals. The marks live in the
 * elements, and the last one reported for each edge is kept in _reported, so that an edge's signal
 * goes out only on a change.
 */
#include "ui/scroll/StickyScrollRect.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"

#include <algorithm>

namespace Quorvel::Game {

using enum StickyElementEdge;

namespace {

// A header that rests on the window's edge is inside, whatever rounding makes of it.
constexpr float EdgeTolerance = 0.01f;

// Drops every listener on the event, including those added to the signal directly and not through
// the setters.
void ReplaceListeners(Signal<StickyElement*>& event, const Action<StickyElement*>& listener)
{
    event.Clear();
    event += listener;
}

} // namespace

void StickyElement::Describe(Type<StickyElement>& type)
{
    type.Base<Component>();
}

void StickyElement::Attach(StickyElementEdge edge)
{
    if (!IsStuck())
        _edge = edge;
}

void StickyScrollRect::Describe(Type<StickyScrollRect>& type)
{
    type.Base<BaseScrollRect>().Field("stickyWindow", &StickyScrollRect::_stickyWindow);
}

// Nothing is measured here: the new window counts from the next move or refresh. Null goes back to
// the viewport.
void StickyScrollRect::SetStickyWindow(Node* window)
{
    _stickyWindow = window;
}

void StickyScrollRect::SetVerticalStickyListeners(const Action<StickyElement*>& onTopAttached,
                                                  const Action<StickyElement*>& onBottomAttached,
                                                  const Action<>& onAllDetached)
{
    ReplaceListeners(OnStickySetTop, onTopAttached);
    ReplaceListeners(OnStickySetBottom, onBottomAttached);
    SetDetachedListener(onAllDetached);
}

void StickyScrollRect::SetHorizontalStickyListeners(const Action<StickyElement*>& onLeftAttached,
                                                    const Action<StickyElement*>& onRightAttached,
                                                    const Action<>& onAllDetached)
{
    ReplaceListeners(OnStickySetLeft, onLeftAttached);
    ReplaceListeners(OnStickySetRight, onRightAttached);
    SetDetachedListener(onAllDetached);
}

void StickyScrollRect::SetDetachedListener(const Action<>& listener)
{
    if (!listener)
        return;
    OnAllStickiesDetached.Clear();
    OnAllStickiesDetached += listener;
}

// An element already listed is not added again. The next refresh rebuilds the list from the
// content's direct children, so an element that is not one of them stays only until then.
void StickyScrollRect::AddStickyElement(StickyElement& element)
{
    if (std::ranges::find(_stickyElements, &element, &Handle<StickyElement>::Get) == _stickyElements.end())
        _stickyElements.emplace_back(&element);
}

// Raises nothing by itself. If the element was the one reported for an edge, listeners hear of its
// going at the next move or refresh, when NearestAt no longer finds it.
void StickyScrollRect::RemoveStickyElement(StickyElement& element)
{
    std::erase_if(_stickyElements, [&](const StickyElement* listed) { return listed == &element; });
}

void StickyScrollRect::AddStickyElement(Node& node)
{
    // Without the component or a content the node is left alone. The move under the content is
    // what keeps the element listed after a refresh.
    if (auto* element = node.GetComponent<StickyElement>(); element && Content()) {
        node.SetParent(Content());
        AddStickyElement(*element);
    }
}

void StickyScrollRect::RemoveStickyElement(Node& node)
{
    if (auto* element = node.GetComponent<StickyElement>(); element && Content()) {
        RemoveStickyElement(*element);
        node.Destroy();
    }
}

void StickyScrollRect::RefreshStickyState()
{
    // The order matters: the layout must be up to date before anything is measured, the list
    // rebuilt before it is marked, and the marks set before they are reported.
    Layout::Update();
    CacheStickyElements();
    UpdateStickyPositions();
    CalculateAttachedStickies();
}

void StickyScrollRect::AfterSetContentAnchoredPosition(Vec2)
{
    UpdateStickyPositions();
    CalculateAttachedStickies();
}

void StickyScrollRect::CacheStickyElements()
{
    _stickyElements.clear();
    if (!Content())
        return;
    // Inactive children are listed too. They stay detached while inactive, and can stick again on
    // a later move without a new search.
    for (const Node* child : Content()->Children())
        if (auto* element = child->GetComponent<StickyElement>())
            _stickyElements.emplace_back(element);
}

void StickyScrollRect::UpdateStickyPositions()
{
    const int axis = ScrollAxis();
    const Rect window = GetRectTransformBounds(&StickyWindow());
    for (StickyElement* element : _stickyElements) {
        if (!element)
            continue;
        const Rect bounds = GetRectTransformBounds(&element->GetNode());
        const bool listed = element->GetNode().ActiveSelf();
        // With a window from 0 to 500, a lower bound of -0.005 still counts as inside and -20 does
        // not. An element that sticks out at both ends takes Bottom or Left if it was detached,
        // since that test comes first; one already stuck keeps its mark. An inactive element falls
        // through to Detach.
        if (listed && bounds.Min[axis] < window.Min[axis] - EdgeTolerance)
            element->Attach(axis == 1 ? Bottom : Left);
        else if (listed && bounds.Max[axis] > window.Max[axis] + EdgeTolerance)
            element->Attach(axis == 1 ? Top : Right);
        else
            element->Detach();
    }
}

StickyElement* StickyScrollRect::NearestAt(StickyElementEdge edge) const
{
    // The sign makes the smallest distance the one nearest the window. For headers at -100 and
    // -400 that have both left by the top, the distances are -100 and -400, so the one at -400
    // wins, the last to scroll out. By the bottom they are 100 and 400, and the one at -100 wins.
    // On a tie the first listed stays.
    const float outwards = edge == Top || edge == Right ? 1 : -1;
    const auto distance = [&](const StickyElement& element) {
        return element.GetNode().LocalPosition()[ScrollAxis()] * outwards;
    };
    StickyElement* nearest = nullptr;
    for (StickyElement* element : _stickyElements)
        if (element && element->Edge() == edge && (!nearest || distance(*element) < distance(*nearest)))
            nearest = element;
    return nearest;
}

// Returns whether the edge has an element.
bool StickyScrollRect::Report(StickyElementEdge edge, const Signal<StickyElement*>& event)
{
    // The new element is stored before the event goes out, so a listener that causes another
    // report is not told of the same change again.
    const Handle<StickyElement> nearest = NearestAt(edge);
    // By identity, so that a pinned copy also goes when its header has been destroyed.
    if (std::exchange(_reported[static_cast<int>(edge)], nearest).GetLife() != nearest.GetLife())
        event(nearest);
    // Tells whether the edge has an element now, not whether it changed, so that the detached
    // signal stays quiet while the same header remains stuck.
    return nearest.GetLife().IsSet();
}

void StickyScrollRect::CalculateAttachedStickies()
{
    const bool vertical = Direction() == ScrollDirection::Vertical;
    // Both edges are reported before either result is tested, because Report also raises events: a
    // short-circuit here would leave the second edge out of date. When the last element lets go,
    // its edge's signal goes out with null before the detached one.
    const bool atStart = vertical ? Report(Top, OnStickySetTop) : Report(Left, OnStickySetLeft);
    const bool atEnd = vertical ? Report(Bottom, OnStickySetBottom) : Report(Right, OnStickySetRight);
    if (!atStart && !atEnd)
        OnAllStickiesDetached();
}

} // namespace Quorvel::Game
