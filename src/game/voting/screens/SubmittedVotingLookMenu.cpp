/*
 * Pays the reward for entering a vote as soon as its popup is set up, and counts down to the end
 * of the voting. Setup stores an end time and a filtered reward, which the menu exposes as EndTime
 * and Rewards and the view binds to SetEndTime and SetRewards. Collect pays nothing: it closes the
 * popup, and OnClose then animates the HUD counters for what was already given.
 */
#include "game/voting/screens/SubmittedVotingLookMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "core/utility/StringUtility.h"
#include "data/player/GameResource.h"
#include "data/tunables/ParametersData.h"
#include "game/voting/records/VotingRequests.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

void SubmittedVotingLookMenu::Describe(Type<SubmittedVotingLookMenu>& type)
{
    // "EndTime" and "Rewards" are the same names that the view passes to BindTo, so rename them in
    // both places.
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::OverlayPopups})
        .Property("EndTime", &SubmittedVotingLookMenu::EndTime)
        .Property("Rewards", &SubmittedVotingLookMenu::Rewards)
        .Method("Collect", &SubmittedVotingLookMenu::Collect);
}

void SubmittedVotingLookMenu::Setup(std::int64_t votingStartTime, std::int64_t votingDuration,
                                    ResourceCollection rewards)
{
    SetEndTime(votingStartTime + votingDuration);
    // Star coins are of no use before the collections open.
    const bool hasCollections = GetParametersData().CollectionsRequirement.IsSatisfied(Systems());
    // While the collections are closed, only Coins survive and every other resource in the reward
    // is dropped. The display, the event and the payment all use this filtered copy, so they
    // agree.
    _rewards = hasCollections ? std::move(rewards) : ResourceCollection({.Coins = rewards.Coins});
    EventQueue::CallEvent(CollectSubmittedVotingReward(this, _rewards));
    Systems().GetGameState().Give(_rewards);
}

void SubmittedVotingLookMenu::OnClose()
{
    // A resource with a zero amount gets no animation.
    if (_rewards.Coins > 0)
        Menus().HUD().AnimateResourceRefresh(GameResource::Coins.Name);
    if (_rewards.GachaCoins > 0)
        Menus().HUD().AnimateResourceRefresh(GameResource::GachaCoins.Name);
}

void SubmittedVotingLookMenuView::Describe(Type<SubmittedVotingLookMenuView>& type)
{
    using Self = SubmittedVotingLookMenuView;
    type.Base<BaseMenuView>()
        .Field("timestamp", &Self::_timestamp)
        .Field("rewardsGO", &Self::_rewardsGO)
        .Field("rewardContainer", &Self::_rewardContainer)
        .Field("buttonLabel", &Self::_buttonLabel)
        .BindTo("EndTime", &Self::SetEndTime)
        .BindTo("Rewards", &Self::SetRewards)
        .Method("OnCollectClicked", &Self::OnCollectClicked)
        .Event("OnCollectTriggered", &Self::OnCollectTriggered);
}

void SubmittedVotingLookMenuView::SetEndTime(std::int64_t endTime)
{
    _endTime = endTime;
    // Drops the tick that is still pending, or a second end time would leave two chains of ticks
    // running.
    CancelInvoke();
    ShowRemainingTime();
}

void SubmittedVotingLookMenuView::ShowRemainingTime()
{
    // Rounds up, so the last fraction of a second still shows as 1, and stops at 0 once the end
    // has passed. An end of 1600 at time 1000.4 leaves 599.6, shown as 600 seconds. Each call
    // schedules the next one only while time remains, so the chain ends by itself.
    const int remaining = std::max(CeilToInt(static_cast<double>(_endTime) - GameTime::Current()), 0);
    _timestamp->SetText(StringUtility::ToTimeString(remaining, true));
    if (remaining > 0)
        Invoke({this, &SubmittedVotingLookMenuView::ShowRemainingTime}, 1);
}

void SubmittedVotingLookMenuView::SetRewards(const ResourceCollection& rewards)
{
    const std::vector<RewardCellData> cells = RewardsUtility::GetApplyRewardCellData(rewards);
    // Without any cells the reward area is hidden and the button reads as a plain okay, since
    // there is nothing to collect.
    _rewardsGO->SetActive(!cells.empty());
    _buttonLabel->SetText(GetLocalizationManager()->GetStringForKey(
        cells.empty() ? "Common.OkayButton" : "SubmittedVotingLookMenu.CollectButton"));
    _rewardContainer->Initialize(this);
    _rewardContainer->UpdateList(cells);
}

} // namespace Quorvel::Game
