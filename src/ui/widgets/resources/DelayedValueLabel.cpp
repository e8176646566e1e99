/*
 * Shows values taken from the front of a queue, one per refresh, and can count from the old number
 * to the new one. RefreshValue picks the value and hands it to SetComponentValues, which asks
 * PlanCount for the two ends of the count and the text behind it. The divided label replaces only
 * that last step, to handle text with a maximum after a slash.
 */
#include "ui/widgets/resources/DelayedValueLabel.h"

#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/scene/Node.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/TweenUtility.h"

#include <charconv>

namespace Quorvel::Game {
namespace {

constexpr float CountDuration = 0.5f;

// 0 when there are no digits, or too many.
int NumberIn(std::string text)
{
    // Group separators go too, so "1,250" reads as 1250.
    std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void BaseDelayedValueLabel::Describe(Type<BaseDelayedValueLabel>& type)
{
    type.Base<Component>();
}

std::string BaseDelayedValueLabel::RefreshValue(bool animated, bool fullQueuedRefresh)
{
    if (_valueQueue.empty())
        return DefaultValue();
    // With 10, 20 and 30 queued, a full refresh drops the first two and shows 30; otherwise 10 is
    // shown and the others wait.
    if (fullQueuedRefresh)
        _valueQueue.erase(_valueQueue.begin(), _valueQueue.end() - 1);
    std::string value = std::move(_valueQueue.front());
    _valueQueue.pop_front();
    SetComponentValues(value, animated);
    return value;
}

void DelayedValueLabel::Describe(Type<DelayedValueLabel>& type)
{
    type.Base<BaseDelayedValueLabel>().Field("labelComponent", &DelayedValueLabel::_labelComponent);
}

void DelayedValueLabel::OnCreate()
{
    if (!_labelComponent)
        _labelComponent = GetComponent<Label>();
}

std::optional<DelayedValueLabel::Count> DelayedValueLabel::PlanCount(const std::string& shown,
                                                                     const std::string& value) const
{
    return Count{NumberIn(shown), NumberIn(value), {}};
}

void DelayedValueLabel::SetComponentValues(const std::string& value, bool animated)
{
    if (!_labelComponent)
        return;
    // Stopped first, or the old count could go on writing over the new text. The next count starts
    // from the number in the label at this point.
    _count.Kill();
    if (const auto count = animated ? PlanCount(_labelComponent->Text(), value) : std::nullopt)
        _count =
            TweenUtility::DOCountInt(*_labelComponent, count->From, count->To, CountDuration, "{0:N0}" + count->Suffix);
    else
        _labelComponent->SetText(value);
}

void DividedDelayedValueTextLabel::Describe(Type<DividedDelayedValueTextLabel>& type)
{
    type.Base<DelayedValueLabel>();
}

std::optional<DelayedValueLabel::Count> DividedDelayedValueTextLabel::PlanCount(const std::string& shown,
                                                                                const std::string& value) const
{
    const std::size_t shownSlash = shown.find('/');
    const std::size_t slash = value.find('/');
    // Without a slash in both texts no count is planned, and the caller sets the new text as it
    // is.
    if (shownSlash == std::string::npos || slash == std::string::npos)
        return std::nullopt;
    // Only the part up to a further "/" is the maximum.
    const std::string maximum = value.substr(slash + 1, value.find('/', slash + 1) - slash - 1);
    // From "40/100" to "60/1200" this counts from 40 to 60, with the new maximum behind the number
    // from the start.
    return Count{NumberIn(shown.substr(0, shownSlash)), NumberIn(value.substr(0, slash)),
                 "/" + StringUtility::ToThousandsString(NumberIn(maximum))};
}

} // namespace Quorvel::Game
