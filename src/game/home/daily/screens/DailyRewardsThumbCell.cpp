/*
 * Draws one reward of the calendar and runs its collection from tap to landing. UpdateWithData
 * stores a DailyRewardInfo and derives the whole look from it, while RefreshFromState fetches a
 * new one from the controller. A tap either raises the offer signal or collects: the controller
 * pays first, then the reward flies, then today's tickets, and FinishCollecting redraws the cell.
 * The view counts the flights, so each overlay call with true needs its later call with false.
 */
#include "game/home/daily/screens/DailyRewardsThumbCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/home/daily/screens/DailyRewardFlight.h"
#include "game/home/daily/screens/RewardsPageMenuView.h"
#include "game/home/screens/RewardDisplay.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/utility/SceneObjectUtility.h"

namespace Quorvel::Game {

namespace {

constexpr float NormalSize = 230;
constexpr float TodaySize = 273;
constexpr float WobblePeriod = 4;
constexpr float WobbleStep = 1.0f / 15;
constexpr float TakeOffDelay = 0.5f;

} // namespace

// The name OnUnlockAnimationFinished is bound to RefreshFromState, so calling it replaces the
// locked look with whatever the controller now reports.
void DailyRewardsThumbCell::Describe(Type<DailyRewardsThumbCell>& type)
{
    using Self = DailyRewardsThumbCell;
    type.Base<BaseGameMenuCell>()
        .Field("thumbnail", &Self::_thumbnail)
        .Field("collectedOverlay", &Self::_collectedOverlay)
        .Field("shadeOverlay", &Self::_shadeOverlay)
        .Field("missedOverlay", &Self::_missedOverlay)
        .Field("ticketsBadge", &Self::_ticketsBadge)
        .Field("ticketsLabel", &Self::_ticketsLabel)
        .Field("timer", &Self::_timer)
        .Field("timerLabel", &Self::_timerLabel)
        .Field("button", &Self::_button)
        .Field("smallLock", &Self::_smallLock)
        .Field("bigLock", &Self::_bigLock)
        .Field("animator", &Self::_animator)
        .Field("amountContainer", &Self::_amountContainer)
        .Field("resourceIcon", &Self::_resourceIcon)
        .Field("amountLabel", &Self::_amountLabel)
        .Method("CollectClicked", &Self::CollectClicked)
        .Method("OnUnlockAnimationFinished", &Self::RefreshFromState)
        .Event("OnBuySubscriptionTriggered", &Self::OnBuySubscriptionTriggered);
}

// The cast is to a reference, so a cell placed in another kind of view throws std::bad_cast
// instead of returning null.
RewardsPageMenuView& DailyRewardsThumbCell::View() const
{
    return dynamic_cast<RewardsPageMenuView&>(*BaseView());
}

void DailyRewardsThumbCell::UpdateWithData(const DailyRewardInfo& info)
{
    // Stored first because ShowReward and RefreshActiveIdleAnimation read _info, not the
    // parameter.
    _info = info;
    ShowReward();
    _collectedOverlay->SetActive(info.ShowCollected);
    // A premium reward still behind its lock is not marked as missed; the lock is shown instead,
    // big or small by BigIcon.
    _missedOverlay->SetActive(info.ShowNotCollected && !info.ShowPremium);
    _shadeOverlay->SetActive(info.ShowOverlay || info.ShowCollected);
    _bigLock->SetActive(info.ShowPremium && info.BigIcon);
    _smallLock->SetActive(info.ShowPremium && !info.BigIcon);
    ToggleTimer(info.ShowTimer);
    // A locked premium reward stays tappable, since its tap opens the offer.
    _button->SetInteractable(info.CanBeCollected || info.OpenBuySubscription);

    GetNode().SetSize(Vec2(info.BigIcon ? TodaySize : NormalSize));
    _ticketsBadge->SetActive(info.BigIcon && !info.ShowCollected);
    SetLabel(_ticketsLabel, Format("+{0}", DailyRewardsController::DailyTickets));
    RefreshActiveIdleAnimation();
}

void DailyRewardsThumbCell::RefreshFromState()
{
    UpdateWithData(Systems().GetDailyRewardsController().GetDailyRewardInfo(_info.Index, _info.IsPremium));
}

// An empty reward hides both picture and amount. Clothes show the picture without an amount.
void DailyRewardsThumbCell::ShowReward()
{
    const ResourceCollection& reward = _info.Reward;
    _thumbnail->GetNode().SetActive(!reward.IsEmpty());
    _amountContainer->SetActive(!reward.IsEmpty() && reward.GetPrimaryResource() != GameResource::Clothes);
    SetLabel(_amountLabel, RewardDisplay::PrimaryAmount(reward));
    // Loading the same picture again would blink.
    if (const std::string address = RewardDisplay::PictureAddress(reward); address != _thumbnail->Address()) {
        _thumbnail->Show(address);
        _resourceIcon->Show(RewardDisplay::IconAddress(reward));
    }
}

void DailyRewardsThumbCell::ToggleTimer(bool on)
{
    const Action<> tick{this, &DailyRewardsThumbCell::UpdateTimerLabel};
    // Every refresh comes through here, so without this cancel each one would add another tick per
    // second.
    CancelInvoke(tick);
    _timer->SetActive(on);
    if (!on)
        return;
    // The first repeat comes after a second, so the label is filled at once to avoid showing an
    // old time.
    UpdateTimerLabel();
    InvokeRepeating(tick, 1, 1);
    _animator->SetTrigger("Timer");
}

void DailyRewardsThumbCell::UpdateTimerLabel()
{
    SetLabel(_timerLabel,
             GetLocalizationManager()->ToLetteredTimeString(DailyRewardsController::NewDailyRewardTimeLeft(), true));
}

// The rewards that wait wobble in a wave, from the last day up.
void DailyRewardsThumbCell::RefreshActiveIdleAnimation()
{
    const Action<> wobble{this, &DailyRewardsThumbCell::AnimateActiveIdle};
    CancelInvoke(wobble);
    // Counts down towards the end of the cycle. The last day's free reward gets 2 steps, or 2/15
    // s, and its premium one 3 steps, or 0.2 s; the day above gets 4 and 5. All then repeat every
    // 4 s, which keeps the wave in step.
    const int steps = (DailyRewardsController::CYCLE_DURATION - _info.Index) * 2 + (_info.IsPremium ? 1 : 0);
    if (_info.CanBeCollected)
        InvokeRepeating(wobble, static_cast<float>(steps) * WobbleStep, WobblePeriod);
    _animator->SetTrigger(_info.CanBeCollected ? "Ready" : "Idle");
}

void DailyRewardsThumbCell::AnimateActiveIdle()
{
    _animator->SetTrigger("ActiveIdle");
}

void DailyRewardsThumbCell::AnimateUnlock()
{
    _animator->SetTrigger("Unlock");
}

bool DailyRewardsThumbCell::IsVisible() const
{
    return RendererExtension::IsVisibleFrom(GetNode());
}

// The offer is checked first, so an info with both flags set opens the offer. With neither flag
// the tap does nothing.
void DailyRewardsThumbCell::CollectClicked()
{
    if (_info.OpenBuySubscription)
        OnBuySubscriptionTriggered();
    else if (_info.CanBeCollected)
        CollectReward();
}

void DailyRewardsThumbCell::CollectReward()
{
    DailyRewardsController& daily = Systems().GetDailyRewardsController();
    // Reward and day are read before collecting, because the flight starts half a second later,
    // when the controller's state has already changed.
    const ResourceCollection shown = daily.GetDailyRewardInfo(_info.Index, _info.IsPremium).Reward;
    const bool isToday = _info.Index == daily.CurrentDayIndex;
    // An empty result means nothing was given. The cell then falls back to the controller's state,
    // and no flight or overlay is started.
    if (daily.CollectDailyReward(_info.Index, _info.IsPremium).IsEmpty()) {
        RefreshFromState();
        return View().RefreshTapToCollectLabel();
    }

    // Cleared by hand, as the full refresh waits for the landing. It stops the wobble and lets the
    // label below count this reward as gone.
    _info.CanBeCollected = false;
    _button->SetInteractable(false);
    RefreshActiveIdleAnimation();
    _animator->SetTrigger("Collect");
    View().RefreshTapToCollectLabel();
    View().ToggleAnimationOverlay(true);
    Invoke({this, [this, shown, isToday] { AnimateCollect(shown, isToday); }}, TakeOffDelay);
}

// Tickets follow only for today's reward. An empty reward skips its flight but still runs the next
// step, so FinishCollecting is reached either way.
void DailyRewardsThumbCell::AnimateCollect(const ResourceCollection& reward, bool withTickets)
{
    const Action<> next{this, withTickets ? &DailyRewardsThumbCell::AnimateTickets
                                          : &DailyRewardsThumbCell::FinishCollecting};
    if (reward.IsEmpty())
        return next();
    View().CreateFlight(_thumbnail->GetNode().WorldPosition()).AnimateCollectThumb(reward, Systems(), next);
}

void DailyRewardsThumbCell::AnimateTickets()
{
    _ticketsBadge->SetActive(false);
    View()
        .CreateFlight(_ticketsBadge->WorldPosition())
        .AnimateTickets(DailyRewardsController::DailyTickets, Systems(),
                        {this, &DailyRewardsThumbCell::FinishCollecting});
}

void DailyRewardsThumbCell::FinishCollecting()
{
    View().ToggleAnimationOverlay(false);
    RefreshFromState();
    _animator->SetTrigger("CollectEnd");
    // Reads the info just refreshed. Once today's reward at index 4 is collected, the countdown
    // starts on index 5 in the same row, free or premium; after the last day the view ignores the
    // call.
    if (_info.BigIcon && _info.ShowCollected)
        View().UpdateTimer(_info.Index + 1, _info.IsPremium);
}

} // namespace Quorvel::Game
