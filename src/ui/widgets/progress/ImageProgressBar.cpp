/*
 * Draws progress through the fill of images, either a single one or a row of segments. The single
 * bar starts a tween whenever its progress is set. The segmented bar is driven by AnimateUpdate,
 * which compares the new score with the stored one, finds the segments between them and returns a
 * timeline that fills these in order while the marker moves along. Reset clears the stored
 * progress, the fills and the marker together, because the next timeline is planned from them.
 */
#include "ui/widgets/progress/ImageProgressBar.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {
namespace {

constexpr float GlideDuration = 0.5f;
constexpr float ShortestStep = 0.2f;

} // namespace

void ImageProgressBar::Describe(Type<ImageProgressBar>& type)
{
    type.Base<BaseProgressBar>()
        .Field("progressFill", &ImageProgressBar::_progressFill)
        .Field("mainLabel", &ImageProgressBar::_mainLabel)
        .Field("subLabel", &ImageProgressBar::_subLabel);
}

void ImageProgressBar::OnCreate()
{
    if (!_progressFill)
        _progressFill = GetComponent<Image>();
    for (Handle<Label>* label : {&_mainLabel, &_subLabel})
        if (!*label)
            *label = GetComponent<Label>();
}

FillMethod ImageProgressBar::GetFillMethod() const
{
    return _progressFill ? _progressFill->GetFillMethod() : FillMethod::Horizontal;
}

std::string ImageProgressBar::MainLabel() const
{
    return _mainLabel ? _mainLabel->Text() : "";
}

void ImageProgressBar::SetMainLabel(std::string text)
{
    if (_mainLabel)
        _mainLabel->SetText(std::move(text));
}

std::string ImageProgressBar::SubLabel() const
{
    return _subLabel ? _subLabel->Text() : "";
}

void ImageProgressBar::SetSubLabel(std::string text)
{
    if (_subLabel)
        _subLabel->SetText(std::move(text));
}

void ImageProgressBar::UpdateGraphic()
{
    // Only the fill is clamped; the stored progress keeps the value as it was set.
    if (_progressFill)
        Tweens::Fill(*_progressFill, Clamp01(_progress), GlideDuration);
}

void SegmentedImageProgressBar::Describe(Type<SegmentedImageProgressBar>& type)
{
    type.Base<BaseProgressBar>()
        .Field("progressFillSegments", &SegmentedImageProgressBar::_progressFillSegments)
        .Field("forceSameDuration", &SegmentedImageProgressBar::_forceSameDuration)
        .Field("topIndicator", &SegmentedImageProgressBar::_topIndicator);
}

void SegmentedImageProgressBar::OnCreate()
{
    if (Image* own = GetComponent<Image>(); own && _progressFillSegments.empty())
        _progressFillSegments.emplace_back(own);
}

FillMethod SegmentedImageProgressBar::GetFillMethod() const
{
    return _progressFillSegments.empty() ? FillMethod::Horizontal : _progressFillSegments.front()->GetFillMethod();
}

Tween SegmentedImageProgressBar::AnimateUpdate(float score, float duration)
{
    if (_progressFillSegments.empty())
        return {};
    // The score is stored at once, so Progress gives the new value before the returned timeline
    // has played.
    const float previous = std::exchange(_progress, std::min(score, 1.0f));
    const Sequence timeline;
    timeline.SetTarget(*this);
    // Written as a negation so that NaN, for which the comparison is false, also returns before an
    // index is computed from it.
    if (!(_progress >= std::max(previous, 0.0f)))
        return timeline;

    const int first = SegmentAt(previous);
    const int last = SegmentAt(_progress);
    // Going from 0.2 to 0.6 over 4 segments touches segments 0 to 2. For a duration of 1 each step
    // takes 0.4, or, with the duration shared out, about 0.13, which is raised to 0.2.
    const float share = _forceSameDuration ? duration / static_cast<float>(last - first + 1) : duration;
    const float step = std::max(share * (_progress - previous), ShortestStep);
    const float width = 1 / static_cast<float>(_progressFillSegments.size());
    for (int index = first; index <= last; ++index) {
        Image& segment = *_progressFillSegments[index];
        const float start = static_cast<float>(index) * width;
        // For a progress of 0.6, segment 2 of 4 runs from 0.5 to 0.75 and gets the target 0.4.
        const float target = InverseLerp(start, start + width, _progress);
        if (Approximately(segment.FillAmount(), target))
            continue;
        // The marker may drop to the bottom only once the segment before has filled, hence a step
        // in the timeline and not a direct call.
        if (index > 0 && Approximately(segment.FillAmount(), 0))
            timeline.AppendCallback({this, [this] { SetTopIndicatorPosition(0); }});
        timeline.Append(Tweens::Fill(segment, target, step)).Join(AnimateTopIndicatorPosition(target, step));
    }
    return timeline;
}

void SegmentedImageProgressBar::Reset()
{
    // Or the next update would start above the segments just emptied.
    _progress = 0;
    for (const Handle<Image>& segment : _progressFillSegments)
        segment->SetFillAmount(0);
    SetTopIndicatorPosition(0);
}

void SegmentedImageProgressBar::SetTopIndicatorPosition(float normalizedPositionY)
{
    if (_topIndicator)
        _topIndicator->SetAnchoredPosition(IndicatorPosition(normalizedPositionY));
}

Tween SegmentedImageProgressBar::AnimateTopIndicatorPosition(float normalizedPositionY, float duration)
{
    return _topIndicator ? Tweens::MoveAnchored(*_topIndicator, IndicatorPosition(normalizedPositionY), duration)
                         : Tween();
}

int SegmentedImageProgressBar::SegmentAt(float progress) const
{
    const int count = static_cast<int>(_progressFillSegments.size());
    // Progress 1 would give an index one past the end, so it is held at the last segment. There
    // must be at least one.
    return std::clamp(FloorToInt(progress * static_cast<float>(count)), 0, count - 1);
}

Vec2 SegmentedImageProgressBar::IndicatorPosition(float normalizedPositionY) const
{
    // Callers check that there is an indicator. On a track 200 high, 0.25 puts it at 50.
    const Node* track = _topIndicator->Parent();
    return {_topIndicator->AnchoredPosition().x, track ? track->Size().y * normalizedPositionY : 0};
}

} // namespace Quorvel::Game
