/*
 * Moves a strip by tweening both its anchors along one axis, and keeps the index of the page it is
 * heading for. Toggle works out the next index and leaves the move to Flip.
 */
#include "ui/widgets/panels/PageSlider.h"

#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "ui/widgets/motion/TweenUtility.h"

namespace Quorvel::Game {

void PageSlider::Describe(Type<PageSlider>& type)
{
    type.Base<Component>()
        .Field("duration", &PageSlider::Duration)
        .Field("easing", &PageSlider::Easing)
        .Field("direction", &PageSlider::_direction)
        .Field("pageCount", &PageSlider::_pageCount)
        .Field("pageIndex", &PageSlider::_pageIndex)
        .Method("Flip", &PageSlider::Flip)
        .Method("Toggle", &PageSlider::Toggle);
}

void PageSlider::Flip(int pageIndex)
{
    if (_pageCount <= 0 || pageIndex == _pageIndex)
        return;
    // Stored before the move ends, so a Toggle during it counts on from the new page.
    _pageIndex = pageIndex;

    const int axis = _direction == Direction::Horizontal ? 0 : 1;
    Vec2 min = GetNode().AnchorMin();
    Vec2 max = GetNode().AnchorMax();
    // With 4 pages, page 1 gives anchors -0.25 and 0.75: the strip keeps its length and shifts by
    // one page.
    min[axis] = -static_cast<float>(pageIndex) / static_cast<float>(_pageCount);
    max[axis] = 1 + min[axis];
    TweenUtility::DOAnchorMinAndResetOffset(GetNode(), min, Duration).SetEase(Easing);
    TweenUtility::DOAnchorMaxAndResetOffset(GetNode(), max, Duration).SetEase(Easing);
}

void PageSlider::Toggle()
{
    if (_pageCount > 0)
        Flip(Modulo(_pageIndex + 1, _pageCount));
}

} // namespace Quorvel::Game
