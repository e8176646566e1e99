#include "ui/widgets/rewards/InAppConfirmationMenuView.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizedLabel.h"
#include "core/time/Scheduler.h"
#include "core/utility/StringUtility.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {
namespace {

constexpr const char* COLLECT = "Collect";

// Stepping round by the golden angle spreads any number of icons evenly.
constexpr float BurstStepDegrees = 137.5f;
constexpr float BurstRadius = 230;

} // namespace

void InAppConfirmationMenuView::Describe(Type<InAppConfirmationMenuView>& type)
{
    using Self = InAppConfirmationMenuView;
    type.Base<BaseMenuView>()
        .Field("collectAnimator", &Self::_collectAnimator)
        .Field("gem", &Self::_gem)
        .Field("lbl", &Self::_lbl)
        .Field("icon", &Self::_icon)
        .Field("text", &Self::_text)
        .Field("textLocalizedLabel", &Self::_textLocalizedLabel)
        .Field("startMovingDelay", &Self::_startMovingDelay)
        .Field("delayBetweenGems", &Self::_delayBetweenGems)
        .Field("flightDuration", &Self::_flightDuration)
        .Field("gemsCount", &Self::_gemsCount)
        .Field("overlay", &Self::_overlay)
        .BindTo("Currency", &Self::SetCurrency)
        .BindTo("ResourceTargetPosition", &Self::_targetPosition)
        .BindTo("Amount", &Self::SetAmount)
        .BindTo("AdConfirmation", &Self::_adConfirmation)
        .Method("CollectClicked", &Self::CollectClicked)
        .Method("CloseClicked", &Self::CloseClicked)
        .Event("OnCollectClickedTriggered", &Self::OnCollectClickedTriggered)
        .Event("OnCloseClickedTriggered", &Self::OnCloseClickedTriggered);
}

void InAppConfirmationMenuView::OnPostInitialize()
{
    BaseMenuView::OnPostInitialize();
    if (!_adConfirmation)
        return;
    const LocalizationManager& texts = *GetLocalizationManager();
    const std::string resource = StringUtility::ToLower(texts.GetStringForKey("Common.Resources." + _currency->Name));
    _textLocalizedLabel->DisableAutoTranslate();
    _text->SetText(texts.GetFormattedStringForKey("InAppConfirmationMenu.ResourceEarnedInfo", _amount, resource));
}

void InAppConfirmationMenuView::SetCurrency(const GameResource* currency)
{
    _currency = currency;
    if (!currency)
        return;
    _icon->Show(currency->LargeSpriteName);
    _gem->Show(currency->SpriteName);
}

void InAppConfirmationMenuView::SetAmount(int amount)
{
    _amount = amount;
    _lbl->SetText("+" + std::to_string(amount));
    _lbl->GetNode().SetActive(amount > 0);
}

void InAppConfirmationMenuView::CollectClicked()
{
    if (std::exchange(_collecting, true))
        return;
    SoundManager& sound = SoundManager::Create();
    sound.PlayEffect(SoundParameters::RewardShine(), 1, 0.3f);
    _collectAnimator->SetTrigger(COLLECT);

    Node& gem = _gem->GetNode();
    gem.SetParent(_overlay, Keep::World);
    const float copies = std::max(0.0f, _gemsCount - 1);
    int index = 0;
    for (; static_cast<float>(index) < copies; ++index) {
        const float delay = _startMovingDelay + static_cast<float>(index) * _delayBetweenGems;
        Node& copy = gem.Clone(_overlay);
        copy.SetActive(false);
        GetResourceSequence(delay, copy, index);
        sound.PlayEffect(SoundParameters::HUDResourceCollect, 1, delay + 0.2f);
    }
    const float lastDelay = _startMovingDelay + copies * _delayBetweenGems;
    GetResourceSequence(lastDelay, gem, index);

    Scheduler::ScheduleIn({this, [this] { OnCollectClickedTriggered(); }}, _flightDuration + lastDelay - 0.5f);
}

Sequence InAppConfirmationMenuView::GetResourceSequence(float delay, Node& icon, int index)
{
    const Vec2 burst =
        Affine::From(icon.WorldPosition(), BurstStepDegrees * static_cast<float>(index)).Point({BurstRadius, 0});
    return Sequence()
        .AppendInterval(delay)
        .AppendCallback({&icon, [&icon] { icon.SetActive(true); }})
        .Append(Tweens::Path(icon, {burst, _targetPosition}, _flightDuration).SetEase(Ease::InOutSine))
        .Join(Tweens::Scale(icon, icon.LocalScale() * 0.1f, _flightDuration).SetEase(Ease::InQuint))
        .AppendCallback({&icon, [&icon] { icon.SetActive(false); }});
}

} // namespace Quorvel::Game
