#pragma once

#include "core/model/QuorBehaviour.h"
#include "ui/scroll/BaseScrollRect.h"

#include <climits>
#include <vector>

namespace Quorvel::Host {
class CanvasGroup;
class Graphic;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class ScrollRectWrapper;

/// The base of the components that follow a scroll view's normalized position.
class BaseScrollPositionListener : public QuorBehaviour
{
public:
    static void Describe(Type<BaseScrollPositionListener>& type);

    ScrollView* ScrollRect() const { return _scrollRect; }
    /// Follows that one from now on, starting with where it is.
    void SetScrollRect(ScrollView* scrollRect);

protected:
    void OnCreate() override;

    int Axis() const { return AxisOf(_direction); }
    virtual void HandleScroll(Vec2 position) = 0;

private:
    void Subscribe();
    void Unsubscribe();

    Handle<ScrollView> _scrollRect;
    ScrollDirection _direction = ScrollDirection::Vertical;
};

/// Fades a group in as the position goes from one threshold to the other, like the shadow under a bar.
class ScrollPositionFader : public BaseScrollPositionListener
{
public:
    static void Describe(Type<ScrollPositionFader>& type);

protected:
    void HandleScroll(Vec2 position) override;

private:
    Handle<CanvasGroup> _canvasGroup;
    float _thresholdFull = 0;
    float _thresholdEmpty = 0;
    bool _inverse = false;
};

/// Lights one dot for each segment of the range. The end dots also cover a list pulled past its edge.
class ScrollPositionIndicator : public BaseScrollPositionListener
{
public:
    static void Describe(Type<ScrollPositionIndicator>& type);
    static bool IsInSegment(float position, int index, int size, float segmentSize);

protected:
    void HandleScroll(Vec2 position) override;

private:
    std::vector<Handle<Graphic>> _indicatorDots;
    Color _activeColor;
    Color _inactiveColor;
};

/// Copies the position onto another scroll view.
class ScrollPositionMimic : public BaseScrollPositionListener
{
public:
    static void Describe(Type<ScrollPositionMimic>& type);

    void Refresh();
    /// Moves the target along this listener's axis alone.
    void ForceValue(float value);

protected:
    void HandleScroll(Vec2 position) override;

private:
    Handle<ScrollRectWrapper> _targetScroll;
};

/// Reports which of several segments the position is in, counting from the top or right.
class ScrollPositionSegmentSelector : public BaseScrollPositionListener
{
public:
    static void Describe(Type<ScrollPositionSegmentSelector>& type);

    /// On a change. At and past the ends the index may lie outside the segments, which means none.
    Signal<int> SegmentActivated;

    int NumberOfSegments() const { return _numberOfSegments; }
    /// Ignores what is not positive.
    void SetNumberOfSegments(int count);

protected:
    void HandleScroll(Vec2 position) override;

private:
    std::optional<int> SegmentAt(float position) const;

    int _numberOfSegments = 1;
    /// The share of the range between two segments, where nothing is reported.
    float _spacing = 0;
    int _lastActiveSegment = INT_MIN;
};

} // namespace Quorvel::Game
