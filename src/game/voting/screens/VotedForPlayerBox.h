#pragma once

#include "core/model/QuorBehaviour.h"
#include "game/voting/screens/NewVotingMenu.h"

namespace Quorvel::Host {
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// What a vote reveals about a look: whose it is, how often it wins, and whether it was the player's choice.
class VotedForPlayerBox final : public QuorBehaviour
{
public:
    static void Describe(Type<VotedForPlayerBox>& type);

    const std::optional<NewVotingMenu::PlayerData>& Data() const { return _data; }
    void UpdateData(std::optional<NewVotingMenu::PlayerData> data, bool forceRefresh);
    /// Shows the data, as not chosen.
    void Refresh();
    void SetChosen();
    void Show();
    void Hide();

private:
    Handle<CanvasGroup> _fader;
    Handle<Label> _name;
    Handle<Label> _votesPercent;
    Handle<Node> _votedForBanner;
    std::optional<NewVotingMenu::PlayerData> _data;
};

} // namespace Quorvel::Game
