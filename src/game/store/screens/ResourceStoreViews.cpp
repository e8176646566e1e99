/*
 * Draws the resource popups: published packages go to a row of cells, and the stamina view adds an
 * amount, a bar, a countdown and an ad banner. The setters for stamina, maximum and time each
 * store their value and redraw through Refresh, so they may arrive in any order. Between two times
 * sent by the menu, the view counts the seconds down itself.
 */
#include "game/store/screens/ResourceStoreViews.h"

#include "content/localization/LocalizationManager.h"
#include "core/utility/StringUtility.h"
#include "game/store/screens/AdBanner.h"
#include "game/store/screens/ResourceStoreMenus.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void ResourceStoreView::Describe(Type<ResourceStoreView>& type)
{
    using Self = ResourceStoreView;
    type.Base<BaseMenuView>()
        .Field("kind", &Self::_kind)
        .Field("cells", &Self::_cells)
        .BindTo("InAppProfiles", &Self::SetPackages)
        .Method("OnCloseButtonClicked", &Self::OnCloseButtonClicked)
        .Event("OnCloseButtonClickedTriggered", &Self::OnCloseButtonClickedTriggered);
}

void InAppMenuStaminaView::Describe(Type<InAppMenuStaminaView>& type)
{
    using Self = InAppMenuStaminaView;
    // Stamina and MaxStamina are bound with the player's source id; the other bindings carry no id
    // and name properties of the menu.
    type.Base<ResourceStoreView>()
        .Field("amountLabel", &Self::_amountLabel)
        .Field("countdownLabel", &Self::_countdownLabel)
        .Field("fillBar", &Self::_fillBar)
        .Field("fillText", &Self::_fillText)
        .Field("fillPicture", &Self::_fillPicture)
        .Field("adBanner", &Self::_adBanner)
        .BindTo("Stamina", &Self::SetStamina, InAppMenuStamina::PLAYER_SOURCE_ID)
        .BindTo("MaxStamina", &Self::SetMaxStamina, InAppMenuStamina::PLAYER_SOURCE_ID)
        .BindTo("RemainingTime", &Self::SetRemainingTime)
        .BindTo("AdAvailable", &Self::SetAdAvailable)
        .BindTo("AdRewardAmount", &Self::SetAdRewardAmount)
        .Method("OnAdButtonClicked", &Self::OnAdButtonClicked)
        .Event("OnAdButtonClickedTriggered", &Self::OnAdButtonClickedTriggered);
}

void InAppMenuStaminaView::SetStamina(int stamina)
{
    _stamina = stamina;
    Refresh();
}

void InAppMenuStaminaView::SetMaxStamina(int maxStamina)
{
    _maxStamina = maxStamina;
    Refresh();
}

void InAppMenuStaminaView::SetRemainingTime(std::int64_t seconds)
{
    _remainingTime = std::max<std::int64_t>(seconds, 0);
    // Drops the running timer first. With two timers at work, the countdown would lose two seconds
    // every second.
    CancelInvoke();
    InvokeRepeating({this, &InAppMenuStaminaView::CountDown}, 1, 1);
    Refresh();
}

void InAppMenuStaminaView::CountDown()
{
    _remainingTime = std::max<std::int64_t>(_remainingTime - 1, 0);
    // At 1 the next tick gives 0, stops the timer and still redraws, so the label does not stay at
    // 1. A countdown that was set to 0 ends the same way on its first tick.
    if (_remainingTime == 0)
        CancelInvoke();
    Refresh();
}

void InAppMenuStaminaView::Refresh()
{
    // Stamina above the maximum counts as full too. So does the starting state of 0 out of 0,
    // which keeps the division below from running with a zero maximum. With 30 of 120, the bar is
    // filled to 0.25.
    const bool isFull = _stamina >= _maxStamina;
    SetLabel(_amountLabel, Format("{0}<color=#F5DDC1>/{1}</color>", _stamina, _maxStamina));
    _fillBar->SetFillAmount(isFull ? 1 : static_cast<float>(_stamina) / static_cast<float>(_maxStamina));
    SetLabel(_countdownLabel, isFull ? std::string() : StringUtility::ToTimeString(_remainingTime, true));
    SetLabel(_fillText, GetLocalizationManager()->GetStringForKey(isFull ? "InAppMenuStamina.StaminaFull"
                                                                         : "InAppMenuStamina.RefillTimer"));
    _fillPicture->SetActive(!isFull);
}

void InAppMenuStaminaView::SetAdAvailable(bool available)
{
    _adBanner->SetResource(GameResource::Stamina);
    _adBanner->GetNode().SetActive(available);
}

void InAppMenuStaminaView::SetAdRewardAmount(int amount)
{
    _adBanner->SetAmount(amount);
}

} // namespace Quorvel::Game
