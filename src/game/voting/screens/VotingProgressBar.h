#pragma once

#include "core/model/QuorBehaviour.h"

namespace Quorvel::Host {
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class BaseProgressBar;
class HUDController;

/// The steps of a sequence of votes, with the ticket that waits at their end.
class VotingProgressBar final : public QuorBehaviour
{
public:
    static void Describe(Type<VotingProgressBar>& type);

    void SetProgress(float fraction);
    /// With its ticket back in place.
    void Show();
    void Hide();
    /// The ticket lights up and flies to the HUD, whose counter then catches up.
    void PlayTicketReward(int amount, HUDController& hud);

private:
    void ResetTicket();

    Handle<BaseProgressBar> _bar;
    Handle<CanvasGroup> _fader;
    Handle<Node> _ticketRewardIndicator;
    Handle<Node> _ticketIcon;
    Handle<Node> _ticketShine;
    Handle<Label> _ticketAmountLabel;

    float _ticketRewardStartDelay = 0.6f;
    float _ticketHighlightDuration = 0.15f;
    float _delayBeforeMoveToHUD = 0.1f;
    float _moveToHUDDuration = 0.25f;
};

} // namespace Quorvel::Game
