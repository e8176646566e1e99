#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class AsyncSprite;
class QuorButton;
class VotingChallengeProfile;
class VotingEventState;
class VotingTierProfile;
struct VotingChallengeResultsAcknowledged;

/// A tier of the runway: the challenge that it offers, its clocks, and how the player's entry is doing. Its data is the
/// tier's profile.
class VotingTierCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<VotingTierCell>& type);
    /// Days and hours, or finer on the last day.
    static std::string TimeLeftText(const LocalizationManager& texts, int seconds);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    /// Takes up the challenge that the tier offers now.
    void Setup();
    /// Also clears the home page's selected tier, so that a selection lights a cell once.
    void SetHighlighted(bool highlighted);
    std::shared_ptr<VotingTierProfile> Profile() const;

    Signal<const std::shared_ptr<VotingChallengeProfile>&> OnVotingSubmissionSelectedTriggered;
    Signal<const std::shared_ptr<VotingTierProfile>&> OnOpenRunwayRewardsTriggered;
    Signal<const std::shared_ptr<VotingTierProfile>&> OnOpenRunwayLeaderboardTriggered;

private:
    enum class Stage
    {
        Locked,
        Open,
        Voting,
        Results
    };

    void OnRefreshed() override { Setup(); }
    void OnUnregistered() override;

    void OnApply();
    void RewardClicked();
    void LeaderboardClicked();
    void OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event);

    const VotingEventState* Submission() const;
    double RemainingVotingTime() const;
    Stage CurrentStage() const;
    void UpdateButtonsAndLabels();
    void UpdateRewardCounter();
    void UpdateChallengeData();
    void Tick();
    void UpdateClocks();

    Handle<Label> _infoTierLabel;
    Handle<Label> _nameLabel;
    Handle<Label> _infoTicketCostLabel;
    Handle<Node> _cost;
    Handle<Label> _infoEndTimeLabel;
    Handle<Label> _voteCooldownLabel;
    Handle<AsyncSprite> _thumbnail;
    Handle<QuorButton> _applyButton;
    Handle<Label> _applyButtonLabel;
    Handle<Node> _votingButton;
    Handle<Node> _votingCompleteBadge;
    Handle<Node> _applyGradient;
    Handle<Node> _resultGradient;
    Handle<Node> _leaderboardButtonGO;
    Handle<Node> _rewardCounter;
    Handle<Label> _rewardCounterLabel;
    Handle<Node> _requirements;
    Handle<Label> _requirementsLabel;
    Handle<Node> _lockIcon;
    Handle<Node> _lockOverlay;
    Handle<Node> _highlightOutlineGO;
    Handle<Node> _seasonalNotificator;
    Handle<Node> _seasonalShine;

    std::shared_ptr<VotingChallengeProfile> _challenge;
    Stage _stage = Stage::Open;
    double _tierEndTime = 0;
    double _challengeEndTime = 0;
};

} // namespace Quorvel::Game
