#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class CellContainer;

/// Follows a submission: pays the reward for entering, and tells when the votes will be in.
class SubmittedVotingLookMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<SubmittedVotingLookMenu>& type);

    /// Pays at once, however the popup is closed later.
    void Setup(std::int64_t votingStartTime, std::int64_t votingDuration, ResourceCollection rewards);

    QUORVEL_PROPERTY(std::int64_t, EndTime, _endTime);
    const ResourceCollection& Rewards() const { return _rewards; }

private:
    void OnClose() override;
    void Collect() { Close(); }

    ResourceCollection _rewards;
};

/// The countdown and the reward of a submitted look.
class SubmittedVotingLookMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<SubmittedVotingLookMenuView>& type);

    Signal<> OnCollectTriggered;

private:
    void SetEndTime(std::int64_t endTime);
    void SetRewards(const ResourceCollection& rewards);
    void ShowRemainingTime();
    void OnCollectClicked() { OnCollectTriggered(); }

    Handle<Label> _timestamp;
    Handle<Node> _rewardsGO;
    Handle<CellContainer> _rewardContainer;
    Handle<Label> _buttonLabel;
    std::int64_t _endTime = 0;
};

} // namespace Quorvel::Game
