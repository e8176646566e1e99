/*
 * Shows one currency and, on the first click, sends a stream of small icons from the popup to a
 * target position. The bindings supply the currency and the target, and the fields set the timing.
 * Each icon gets its own delayed sequence, while a scheduled call raises the collect event shortly
 * before the last one arrives.
 */
#include "ui/widgets/rewards/CurrencyCollectView.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "core/time/Scheduler.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"

namespace Quorvel::Game {
namespace {

constexpr const char* COLLECT = "Collect";

} // namespace

void CurrencyCollectView::Describe(Type<CurrencyCollectView>& type)
{
    using Self = CurrencyCollectView;
    type.Base<BaseMenuView>()
        .Field("collectAnimator", &Self::_collectAnimator)
        .Field("gem", &Self::_gem)
        .Field("icon", &Self::_icon)
        .Field("shineDelay", &Self::_shineDelay)
        .Field("startMovingDelay", &Self::_startMovingDelay)
        .Field("delayBetweenGems", &Self::_delayBetweenGems)
        .Field("flightDuration", &Self::_flightDuration)
        .Field("gemsCount", &Self::_gemsCount)
        .Field("overlay", &Self::_overlay)
        .BindTo("Currency", &Self::SetCurrency)
        .BindTo("ResourceTargetPosition", &Self::_targetPosition)
        .Method("CollectClicked", &Self::CollectClicked)
        .Event("OnCollectClickedTriggered", &Self::OnCollectClickedTriggered);
}

void CurrencyCollectView::SetCurrency(const GameResource* currency)
{
    _currency = currency;
    // Null is remembered as the currency, but both pictures keep what they showed.
    if (!currency)
        return;
    _icon->Show(currency->LargeSpriteName);
    _gem->Show(currency->SpriteName);
}

void CurrencyCollectView::CollectClicked()
{
    // The flag is set and tested in one step, so a second click starts no second stream.
    if (std::exchange(_collecting, true))
        return;
    SoundManager& sound = SoundManager::Create();
    sound.PlayEffect(SoundParameters::RewardShine(), 1, _shineDelay);
    _collectAnimator->SetTrigger(COLLECT);

    Node& gem = _gem->GetNode();
    // Moved before it is cloned, and with its place in the world kept, so the flight starts where
    // the icon was seen.
    gem.SetParent(_overlay, Keep::World);
    // The original flies last, so a count of 5 makes 4 copies. A count of 0 still leaves the
    // original to fly.
    const float copies = std::max(0.0f, _gemsCount - 1);
    for (int index = 0; static_cast<float>(index) < copies; ++index) {
        const float delay = _startMovingDelay + static_cast<float>(index) * _delayBetweenGems;
        Node& copy = gem.Clone(_overlay);
        // Hidden until its sequence has waited out the delay; otherwise the copies would lie
        // stacked on the original.
        copy.SetActive(false);
        GetResourceSequence(delay, copy);
        sound.PlayEffect(SoundParameters::HUDResourceCollect, 1, delay + 0.2f);
    }
    // With a start delay of 0.5, a gap of 0.1 and 5 icons this is 0.9. A flight of 1 second then
    // lands at 1.9, and the event comes at 1.4.
    const float lastDelay = _startMovingDelay + copies * _delayBetweenGems;
    GetResourceSequence(lastDelay, gem);

    Scheduler::ScheduleIn({this, [this] { OnCollectClickedTriggered(); }}, _flightDuration + lastDelay - 0.5f);
}

Sequence CurrencyCollectView::GetResourceSequence(float delay, Node& icon)
{
    // The move and the shrinking run side by side, and the icon is hidden on arrival. The final
    // scale is a tenth of the one it has when the sequence is built.
    return Sequence()
        .AppendInterval(delay)
        .AppendCallback({&icon, [&icon] { icon.SetActive(true); }})
        .Append(Tweens::Move(icon, _targetPosition, _flightDuration).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(icon, icon.LocalScale() * 0.1f, _flightDuration).SetEase(Ease::InQuint))
        .AppendCallback({&icon, [&icon] { icon.SetActive(false); }});
}

} // namespace Quorvel::Game
