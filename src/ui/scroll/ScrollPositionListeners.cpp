/*
 * Drives small effects from the normalized position of a scroll view. The base listener subscribes
 * on creation or when given another view, and hands the current position to HandleScroll straight
 * away, so a subclass is right before the first scroll. Each subclass turns that position into one
 * thing: an alpha, dot colours, another view's position or a segment signal. All but the mimic's
 * HandleScroll look at the configured axis alone.
 */
#include "ui/scroll/ScrollPositionListeners.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "ui/scroll/ScrollRectWrapper.h"

namespace Quorvel::Game {

void BaseScrollPositionListener::Describe(Type<BaseScrollPositionListener>& type)
{
    type.Base<QuorBehaviour>()
        .Field("scrollRect", &BaseScrollPositionListener::_scrollRect)
        .Field("direction", &BaseScrollPositionListener::_direction);
}

void BaseScrollPositionListener::OnCreate()
{
    QuorBehaviour::OnCreate();
    Subscribe();
}

void BaseScrollPositionListener::SetScrollRect(ScrollView* scrollRect)
{
    if (scrollRect == _scrollRect)
        return;
    // Has to come before the assignment, because Unsubscribe removes the handler from whatever
    // _scrollRect points to.
    Unsubscribe();
    _scrollRect = scrollRect;
    Subscribe();
}

void BaseScrollPositionListener::Subscribe()
{
    if (!_scrollRect)
        return;
    // AddOnce rather than +=, since SetScrollRect may run before OnCreate, which then subscribes
    // to the same view again.
    _scrollRect->OnValueChanged.AddOnce({this, &BaseScrollPositionListener::HandleScroll});
    HandleScroll(_scrollRect->NormalizedPosition());
}

void BaseScrollPositionListener::Unsubscribe()
{
    if (_scrollRect)
        _scrollRect->OnValueChanged -= {this, &BaseScrollPositionListener::HandleScroll};
}

void ScrollPositionFader::Describe(Type<ScrollPositionFader>& type)
{
    type.Base<BaseScrollPositionListener>()
        .Field("canvasGroup", &ScrollPositionFader::_canvasGroup)
        .Field("thresholdFull", &ScrollPositionFader::_thresholdFull)
        .Field("thresholdEmpty", &ScrollPositionFader::_thresholdEmpty)
        .Field("inverse", &ScrollPositionFader::_inverse);
}

void ScrollPositionFader::HandleScroll(Vec2 position)
{
    if (!_canvasGroup)
        return;
    float value = position[Axis()];
    // A list that fits its window has no range; how far it has been pulled stands in.
    const Node* content = ScrollRect()->Content();
    // The check on the view's extent also keeps the division from hitting zero. Content pulled by
    // 50 in a window of 200 gives 1 - 50 / 200 = 0.75, and content at 0 gives 1.
    if (const Vec2 view = ScrollRect()->ViewRect().Size(); content && content->Size().y <= view.y && view[Axis()] > 0)
        value = 1 - content->AnchoredPosition()[Axis()] / view[Axis()];
    // The full threshold may be the lower one: with empty at 1 and full at 0.9, a value of 0.95
    // gives a share of 0.5.
    const float share = InverseLerp(_thresholdEmpty, _thresholdFull, value);
    _canvasGroup->SetAlpha(_inverse ? 1 - share : share);
}

void ScrollPositionIndicator::Describe(Type<ScrollPositionIndicator>& type)
{
    type.Base<BaseScrollPositionListener>()
        .Field("indicatorDots", &ScrollPositionIndicator::_indicatorDots)
        .Field("activeColor", &ScrollPositionIndicator::_activeColor)
        .Field("inactiveColor", &ScrollPositionIndicator::_inactiveColor);
}

bool ScrollPositionIndicator::IsInSegment(float position, int index, int size, float segmentSize)
{
    // The ranges are half open, so neighbouring dots never light together. With four dots, index 1
    // covers 0.25 up to but not including 0.5, and position 1 falls to index 3, whose range runs
    // on to 2.
    const float lower = index == 0 ? -1 : static_cast<float>(index) * segmentSize;
    const float upper = index == size - 1 ? 2 : static_cast<float>(index + 1) * segmentSize;
    return lower <= position && position < upper;
}

void ScrollPositionIndicator::HandleScroll(Vec2 position)
{
    const int count = static_cast<int>(_indicatorDots.size());
    for (int index = 0; index < count; ++index) {
        const bool lit = IsInSegment(position[Axis()], index, count, 1 / static_cast<float>(count));
        _indicatorDots[index]->SetColor(lit ? _activeColor : _inactiveColor);
    }
}

void ScrollPositionMimic::Describe(Type<ScrollPositionMimic>& type)
{
    type.Base<BaseScrollPositionListener>().Field("targetScroll", &ScrollPositionMimic::_targetScroll);
}

void ScrollPositionMimic::Refresh()
{
    if (ScrollRect())
        HandleScroll(ScrollRect()->NormalizedPosition());
}

void ScrollPositionMimic::ForceValue(float value)
{
    // Holds only until the followed view reports again or Refresh runs, as either copies the whole
    // position over it.
    _targetScroll->View().SetNormalizedPosition(value, Axis());
}

void ScrollPositionMimic::HandleScroll(Vec2 position)
{
    _targetScroll->SetNormalizedPosition(position);
}

void ScrollPositionSegmentSelector::Describe(Type<ScrollPositionSegmentSelector>& type)
{
    using Selector = ScrollPositionSegmentSelector;
    type.Base<BaseScrollPositionListener>()
        .Field("numberOfSegments", &Selector::NumberOfSegments, &Selector::SetNumberOfSegments)
        .Field("spacing", &Selector::_spacing);
}

void ScrollPositionSegmentSelector::SetNumberOfSegments(int count)
{
    // SegmentAt divides by this count, so it must stay at least 1.
    if (count > 0)
        _numberOfSegments = count;
}

std::optional<int> ScrollPositionSegmentSelector::SegmentAt(float position) const
{
    const int last = _numberOfSegments - 1;
    const auto count = static_cast<float>(_numberOfSegments);
    // With four segments, position 0.6 gives 0.6 / 0.25 = 2.4, floored to 2, and so segment 3 - 2
    // = 1. Position 1 gives -1.
    if (_spacing <= 0)
        return last - FloorToInt(std::clamp(position, -1.0f, 2.0f) / (1 / count));

    // The gaps never take more than half the range.
    const float gap = last > 0 ? std::min(_spacing, 0.5f / (count - 1)) : 0;
    // Three segments with a spacing of 0.1 are each 0.8 / 3, about 0.267, long. The middle one
    // runs from about 0.367 to 0.633, so 0.5 is in segment 1, while 0.3 lies in a gap and gives
    // nothing.
    const float length = (1 - gap * (count - 1)) / count;
    for (int index = last; index >= 0; --index)
        if (const float start = (length + gap) * static_cast<float>(index);
            start <= position && position <= start + length)
            return last - index;
    return std::nullopt;
}

void ScrollPositionSegmentSelector::HandleScroll(Vec2 position)
{
    const std::optional<int> segment = SegmentAt(position[Axis()]);
    // A gap leaves the last segment as it was, so going into one and back out the same side does
    // not signal again. The starting value of INT_MIN matches no segment, so the first one found
    // is signalled.
    if (segment && std::exchange(_lastActiveSegment, *segment) != *segment)
        SegmentActivated(*segment);
}

} // namespace Quorvel::Game
