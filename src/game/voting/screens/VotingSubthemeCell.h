/*
 * Declares a menu cell that adds a vote to the subtheme cell it extends, with handlers for a
 * received score and for acknowledged results, an apply button and a countdown. These work on one
 * challenge and one end time kept as fields. A selection leaves the cell through its signal, which
 * hands over theme, subtheme and challenge together.
 */
#pragma once

#include "game/duels/screens/SubthemeCell.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class TextureImage;
}

namespace Quorvel::Game {

// Named here only through references and shared_ptr, so incomplete types are enough. Code that
// reads their members must include the definitions.
class VotingChallengeProfile;
struct VotingChallengeResultsAcknowledged;
struct VotingScoreReceivedEvent;

/// The page of a career theme that is a mini vote: apply, wait for the votes, see the result.
class VotingSubthemeCell final : public SubthemeCell
{
public:
    static void Describe(Type<VotingSubthemeCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void RefreshRewards();

    Signal<const std::shared_ptr<DuelThemeProfile>&, const std::shared_ptr<DuelSubthemeProfile>&,
           const std::shared_ptr<VotingChallengeProfile>&>
        OnMiniVotingSubmissionSelectedTriggered;

private:
    void OnUnregistered() override;
    void OnApplyButton();
    void OnScoreReceived(const VotingScoreReceivedEvent& event);
    void OnResultsAcknowledged(const VotingChallengeResultsAcknowledged& event);

    void ShowSuggestedLook();
    void UpdateTimeDependencies();
    void UpdateCountdown();

    Handle<Node> _votingTimeBadge;
    Handle<Label> _votingTimeLabel;
    Handle<Node> _votingCompletedBadge;
    Handle<QuorButton> _votingInProgressButton;
    Handle<Node> _applyButtonIcon;
    Handle<TextureImage> _characterImage;

    std::shared_ptr<VotingChallengeProfile> _challengeProfile;
    double _votingEndTime = 0;
};

} // namespace Quorvel::Game
