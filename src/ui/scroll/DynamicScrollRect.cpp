/*
 * Sorts the content's children by whether they touch the load window, tells those that can to load
 * or unload, and raises a signal for each group that is not empty. A finished layout or a changed
 * child count forces this; otherwise it happens only when the content has moved along the scroll
 * axis.
 */
#include "ui/scroll/DynamicScrollRect.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"

#include <algorithm>

namespace Quorvel::Game {

void DynamicScrollRect::Describe(Type<DynamicScrollRect>& type)
{
    type.Base<BaseScrollRect>().Field("loadWindow", &DynamicScrollRect::_loadWindow);
}

void DynamicScrollRect::SetLoadWindow(Node* window)
{
    _loadWindow = window;
}

int DynamicScrollRect::GetActiveElementCount() const
{
    return Content() ? static_cast<int>(std::ranges::count_if(Content()->Children(), &Node::ActiveSelf)) : 0;
}

void DynamicScrollRect::LateStep()
{
    // The base goes first, so that movement from this step is already seen below.
    BaseScrollRect::LateStep();
    if (!Content())
        return;
    const int count = Content()->ChildCount();
    const int active = GetActiveElementCount();
    const bool childrenChanged = count != _previousChildCount || active != _prevActiveElements;
    _previousChildCount = count;
    _prevActiveElements = active;
    // Unforced, this catches the moves that pass by the hooks, such as a jump to the top.
    RefreshCacheAndPositions(childrenChanged);
}

void DynamicScrollRect::RefreshCacheAndPositions(bool forceUpdate)
{
    if (!Content())
        return;
    const Vec2 position = Content()->AnchoredPosition();
    const int axis = ScrollAxis();
    if (!forceUpdate && Approximately(position[axis], _prevContentAnchoredPosition[axis]))
        return;
    // Stored before the update, so an unforced call that arises from it finds nothing moved and
    // returns.
    _prevContentAnchoredPosition = position;
    UpdateElementPositions();
}

void DynamicScrollRect::UpdateElementPositions()
{
    // Children that have just been given a new place must be there before they are measured.
    Layout::Update();
    const int axis = ScrollAxis();
    const Rect window = GetRectTransformBounds(&LoadWindow());
    // Copied as handles, because loading or unloading one child may add, remove or destroy others.
    // The reported indices are those of this copy.
    const std::vector<Handle<Node>> children(Content()->Children().begin(), Content()->Children().end());
    std::vector<int> inside;
    std::vector<int> outside;
    for (int index = 0; index < std::ssize(children); ++index) {
        const Node* child = children[index];
        if (!child)
            continue;
        const Rect bounds = GetRectTransformBounds(child);
        // Touching edges count as inside: for a window from 0 to 500, a child from -100 to 0
        // loads.
        const bool isInside = bounds.Max[axis] >= window.Min[axis] && bounds.Min[axis] <= window.Max[axis];
        (isInside ? inside : outside).push_back(index);
        if (auto* element = child->GetComponent<IDynamicLoadComponent>())
            isInside ? element->Load() : element->Unload();
    }
    if (!inside.empty())
        OnElementsAtIndicesShouldLoad(inside);
    if (!outside.empty())
        OnElementsAtIndicesShouldUnload(outside);
}

} // namespace Quorvel::Game
