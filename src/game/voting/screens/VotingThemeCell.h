#pragma once

#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Game {

class AsyncSprite;
class VotingChallengeProfile;

/// The card that starts voting for tickets, and offers the ticket boost. Its data is the challenge to vote on first.
class VotingThemeCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<VotingThemeCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void SetBoostButtons();
    std::shared_ptr<VotingChallengeProfile> Profile() const;

    Signal<const std::shared_ptr<VotingChallengeProfile>&> OnVotingThemeSelectedTriggered;

private:
    void OnVoteClicked();
    void OnBoostClicked();
    std::string CoverAddress(const VotingChallengeProfile& challenge) const;

    Handle<Label> _nameLabel;
    Handle<AsyncSprite> _thumbnail;
    Handle<Node> _playVideoButton;
    Handle<Node> _ticketBoostActive;
};

} // namespace Quorvel::Game
