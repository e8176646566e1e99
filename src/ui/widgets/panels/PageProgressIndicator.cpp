/*
 * Lights one dot in a row according to progress. The base bar's SetProgress leads to
 * UpdateGraphic, which works out the lit dot from the number of dots and passes a flag to each; a
 * dot then crossfades its two groups by itself.
 */
#include "ui/widgets/panels/PageProgressIndicator.h"

#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"

namespace Quorvel::Game {

void PageProgressIndicatorDot::Describe(Type<PageProgressIndicatorDot>& type)
{
    type.Base<Component>()
        .Field("inactiveGroup", &PageProgressIndicatorDot::_inactive)
        .Field("activeGroup", &PageProgressIndicatorDot::_active)
        .Field("isSelected", &PageProgressIndicatorDot::_isSelected);
}

void PageProgressIndicatorDot::SetIsSelected(bool selected)
{
    constexpr float Duration = 0.25f;
    _isSelected = selected;
    if (_active)
        Tweens::Fade(*_active, selected ? 1 : 0, Duration);
    if (_inactive)
        Tweens::Fade(*_inactive, selected ? 0 : 1, Duration);
}

void PageProgressIndicator::Describe(Type<PageProgressIndicator>& type)
{
    type.Base<BaseProgressBar>()
        .Field("dotTemplate", &PageProgressIndicator::_dotTemplate)
        .Field("dots", &PageProgressIndicator::_dots);
}

void PageProgressIndicator::SetDotCount(int count)
{
    if (count <= 0)
        return;
    // Clones go under this node and are switched on here, so that the template itself can stay
    // inactive.
    while (DotCount() < count) {
        Node& dot = _dotTemplate->GetNode().Clone(&GetNode());
        dot.SetActive(true);
        _dots.emplace_back(dot.GetComponent<PageProgressIndicatorDot>());
    }
    for (; DotCount() > count; _dots.pop_back())
        _dots.back()->GetNode().Destroy();
}

void PageProgressIndicator::UpdateGraphic()
{
    const float progress = ProgressNormalized();
    // With 4 dots the thresholds are 0, 0.25, 0.5 and 0.75, so 0.6 lights dot 2, the last one
    // reached.
    const auto reached = [&](int dot) { return progress >= static_cast<float>(dot) / static_cast<float>(DotCount()); };
    for (int dot = 0; dot < DotCount(); ++dot)
        _dots[dot]->SetIsSelected(reached(dot) && (dot + 1 == DotCount() || !reached(dot + 1)));
}

} // namespace Quorvel::Game
