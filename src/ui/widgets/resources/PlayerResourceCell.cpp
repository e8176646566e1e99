/*
 * Turns wallet amounts into text, queues that text on a delayed label and shows it only when a
 * refresh is asked for. Both setters meet in SetText, which queues first and then, if told to,
 * refreshes at once without animation. The icon and the marker for new items work apart from that
 * queue.
 */
#include "ui/widgets/resources/PlayerResourceCell.h"

#include "content/assets/AsyncSprite.h"
#include "core/utility/StringUtility.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "ui/widgets/resources/DelayedValueLabel.h"

namespace Quorvel::Game {

void PlayerResourceCell::Describe(Type<PlayerResourceCell>& type)
{
    type.Base<QuorBehaviour>()
        .Field("amountLabel", &PlayerResourceCell::_amountLabel)
        .Field("icon", &PlayerResourceCell::_icon)
        .Field("newIndicator", &PlayerResourceCell::_newIndicator)
        .Field("animator", &PlayerResourceCell::_animator);
}

void PlayerResourceCell::SetAmount(int value, bool refreshImmediately)
{
    SetText(StringUtility::ToThousandsString(value), refreshImmediately);
}

void PlayerResourceCell::SetAmountDivided(int value1, int value2, bool refreshImmediately)
{
    SetText(StringUtility::ToThousandsString(value1) + "/" + StringUtility::ToThousandsString(value2),
            refreshImmediately);
}

void PlayerResourceCell::SetText(std::string text, bool refreshImmediately)
{
    // Queued before the refresh, so that a full refresh finds this text as the newest. With 100
    // and 150 waiting, an immediate 200 shows 200.
    _amountLabel->SetValue(std::move(text));
    if (refreshImmediately)
        Refresh(false, true);
}

void PlayerResourceCell::Refresh(bool animated, bool fullQueuedRefresh)
{
    _amountLabel->RefreshValue(animated, fullQueuedRefresh);
}

void PlayerResourceCell::AnimateCellRefresh(bool fullQueuedRefresh)
{
    // The trigger is only decoration: without an active animator the amount is refreshed all the
    // same.
    if (_animator && _animator->IsActiveAndEnabled())
        _animator->SetTrigger("Collect");
    Refresh(true, fullQueuedRefresh);
}

void PlayerResourceCell::SetIcon(const std::string& resourceType)
{
    if (!_icon)
        return;
    // The sprite of the former address is let go before the icon is given a new one.
    _icon->UnloadSprite();
    _icon->Initialize("Icons.Resource." + resourceType);
    _icon->LoadSprite({this, [this](const auto&) { _icon->GetImage()->SetEnabled(true); }},
                      {this, [this] { _icon->GetImage()->SetEnabled(false); }});
}

void PlayerResourceCell::ToggleNew(bool showNew)
{
    if (!_newIndicator)
        return;
    constexpr float Duration = 0.5f;
    const float end = showNew ? 1 : 0;
    Tweens::Fade(*_newIndicator, end, Duration);
    // The easing overshoots at the large end both ways: the marker grows past full size before it
    // settles, and swells a little before it shrinks away.
    Tweens::Scale(_newIndicator->GetNode(), end, Duration).SetEase(showNew ? Ease::OutBack : Ease::InBack);
}

} // namespace Quorvel::Game
