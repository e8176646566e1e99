/*
 * Declares the calendar cell that shows one free or premium reward and lets the player collect it.
 * Its state is the last DailyRewardInfo it was given, which drives the visuals, the tap and
 * CanBeCollected alike, so UpdateWithData has to come before the rest is meaningful.
 */
#pragma once

#include "game/home/daily/DailyRewardInfo.h"
#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

class AsyncSprite;
class QuorButton;
class RewardsPageMenuView;

/// One reward of the calendar. A tap collects it, or offers the premium row that would.
class DailyRewardsThumbCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<DailyRewardsThumbCell>& type);

    void UpdateWithData(const DailyRewardInfo& info);
    void ToggleTimer(bool on);
    // Only triggers the animation; the locks change with the next refresh.
    void AnimateUnlock();
    bool CanBeCollected() const { return _info.CanBeCollected; }
    bool IsVisible() const;

    Signal<> OnBuySubscriptionTriggered;

private:
    RewardsPageMenuView& View() const;
    /// Asks the controller how its reward stands now.
    void RefreshFromState();
    void ShowReward();
    void UpdateTimerLabel();
    void RefreshActiveIdleAnimation();
    void AnimateActiveIdle();

    void CollectClicked();
    void CollectReward();
    // With tickets, a second flight follows the reward's own before the collection finishes.
    void AnimateCollect(const ResourceCollection& reward, bool withTickets);
    void AnimateTickets();
    void FinishCollecting();

    Handle<AsyncSprite> _thumbnail;
    Handle<Node> _collectedOverlay;
    Handle<Node> _shadeOverlay;
    Handle<Node> _missedOverlay;
    Handle<Node> _ticketsBadge;
    Handle<Label> _ticketsLabel;
    Handle<Node> _timer;
    Handle<Label> _timerLabel;
    Handle<QuorButton> _button;
    Handle<Node> _smallLock;
    Handle<Node> _bigLock;
    Handle<Animator> _animator;
    Handle<Node> _amountContainer;
    Handle<AsyncSprite> _resourceIcon;
    Handle<Label> _amountLabel;
    // A copy that can lag behind the controller, so CollectReward reads the reward afresh and
    // checks the result of collecting.
    DailyRewardInfo _info;
};

} // namespace Quorvel::Game
