/*
 * Rewrites the label only when the value has moved noticeably since the last text, which spares
 * the formatting on idle frames.
 */
#include "ui/widgets/progress/CounterAnimationHelper.h"

#include "core/utility/Format.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void CounterAnimationHelper::Describe(Type<CounterAnimationHelper>& type)
{
    type.Base<Component>()
        .Field("label", &CounterAnimationHelper::_label)
        .Field("counterValue", &CounterAnimationHelper::_counterValue)
        .Field("numberFormat", &CounterAnimationHelper::_numberFormat);
}

void CounterAnimationHelper::OnLateUpdate()
{
    // Compared with the value last written, not with the last frame's, so slow changes add up
    // until they show.
    if (std::abs(_oldCounterValue - _counterValue) > 0.0001f)
        ShowValue();
}

void CounterAnimationHelper::ShowValue()
{
    _oldCounterValue = _counterValue;
    if (_label)
        _label->SetText(ToText(_counterValue, _numberFormat));
}

} // namespace Quorvel::Game
