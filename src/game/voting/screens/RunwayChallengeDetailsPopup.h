#pragma once

#include "data/player/ResourceCollection.h"
#include "data/progression/ChallengeRequirement.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/widgets/rewards/RewardCellData.h"

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;
class RunwayRequirementLabel;
class VotingChallengeProfile;

/// What a runway challenge asks for, costs and pays, before the player dresses for it.
class RunwayChallengeDetailsPopup final : public BaseGameMenu
{
public:
    using RewardList = std::vector<RunwayRewardCellData>;

    static void Describe(Type<RunwayChallengeDetailsPopup>& type);

    /// The callback runs when the player applies. The popup stays until it is closed or the page changes.
    void Setup(std::shared_ptr<VotingChallengeProfile> challenge, Action<> callback);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    bool CloseOnBackgroundTap() const override { return false; }
    bool IsUnique() const override { return true; }

    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, Challenge, _challenge);
    /// Of the voting, in seconds.
    QUORVEL_PROPERTY(int, Duration, _duration);
    QUORVEL_PROPERTY(Handle<GameSystemProvider>, Gsp, _gsp);
    QUORVEL_PROPERTY(ChallengeRequirement::List, Requirements, _requirements);
    /// From the easiest to win; what the player owns comes last.
    QUORVEL_PROPERTY(RewardList, Rewards, _rewards);
    /// Without the gacha coins while collections are locked.
    QUORVEL_PROPERTY(ResourceCollection, ApplyRewards, _applyRewards);

private:
    void ApplyButtonClicked();

    Action<> _onApply;
};

class RunwayChallengeDetailsPopupView final : public BaseMenuView
{
public:
    static void Describe(Type<RunwayChallengeDetailsPopupView>& type);

private:
    void SetChallenge(const std::shared_ptr<VotingChallengeProfile>& challenge);
    void SetDuration(int seconds);
    void SetRequirements(const ChallengeRequirement::List& requirements);
    void SetRewards(const RunwayChallengeDetailsPopup::RewardList& rewards);
    void SetApplyRewards(const ResourceCollection& rewards);
    void OnApplyButtonClicked() { OnApplyButtonClickedTriggered(); }

    Handle<Label> _nameLabel;
    Handle<Label> _descriptionLabel;
    Handle<Label> _costLabel;
    Handle<Label> _durationLabel;
    Handle<AsyncSprite> _cover;
    std::vector<Handle<RunwayRequirementLabel>> _requirementLabels;
    /// Stands in for the requirements when there are none.
    Handle<Node> _styleLook;
    Handle<CellContainer> _rewardsContainer;
    Handle<Node> _entryRewards;
    Handle<Label> _gachaCoinsLabel;
    Handle<Label> _cashLabel;
    Handle<GameSystemProvider> _systems;
    Signal<> OnApplyButtonClickedTriggered;
};

} // namespace Quorvel::Game
