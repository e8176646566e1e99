/*
 * Fills images as stars, singly or in a row, and keeps no copy of the progress: it is read back
 * from the images' fill. While the row's timeline runs, Progress therefore gives what is shown so
 * far, not the goal.
 */
#include "ui/widgets/progress/FillableStar.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"

namespace Quorvel::Game {

void FillableStar::Describe(Type<FillableStar>& type)
{
    type.Base<QuorBehaviour>().Field("starFill", &FillableStar::_starFill);
}

void FillableStar::OnCreate()
{
    if (!_starFill)
        _starFill = GetComponent<Image>();
}

void FillableStar::SetProgress(float progress)
{
    if (_starFill)
        _starFill->SetFillAmount(progress);
}

Tween FillableStar::GetFillTween(float value, float duration)
{
    return _starFill ? Tweens::Fill(*_starFill, Clamp01(value), duration) : Tween();
}

void FillableStarSet::Describe(Type<FillableStarSet>& type)
{
    type.Base<QuorBehaviour>()
        .Field("stars", &FillableStarSet::_stars)
        .Field("animated", &FillableStarSet::Animated)
        .Field("animationDuration", &FillableStarSet::AnimationDuration);
}

float FillableStarSet::Progress() const
{
    float sum = 0;
    for (const Handle<FillableStar>& star : _stars) {
        sum += star->Progress();
        // Stars after the first one that isn't full don't count: fills of 1, 0.5 and 0 make 1.5.
        if (star->Progress() < 1)
            break;
    }
    return sum;
}

float FillableStarSet::ProgressNormalized() const
{
    return _stars.empty() ? 0 : Progress() / StarCount();
}

void FillableStarSet::SetProgress(float progress)
{
    // Its later stars would otherwise fill up to the old value.
    _filling.Kill();
    if (!Animated) {
        for (const Handle<FillableStar>& star : _stars)
            star->SetProgress(progress--);
        return;
    }
    const Sequence timeline;
    // With 3 stars, 2.5 hands out 2.5, 1.5 and 0.5, which GetFillTween clamps to 1, 1 and 0.5.
    // They run in turn, each for a third of the duration, even where the fill doesn't change.
    for (const Handle<FillableStar>& star : _stars)
        timeline.Append(star->GetFillTween(progress--, AnimationDuration / StarCount()));
    _filling = timeline.SetTarget(*this);
}

} // namespace Quorvel::Game
