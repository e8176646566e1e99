/*
 * Shows the progress through a row of votes and plays the ticket reward at its end. Show and
 * PlayTicketReward both begin with ResetTicket, because the animation leaves the icon shrunk,
 * moved to the HUD and hidden. The reward is one tween sequence whose callbacks play the sounds,
 * refresh the HUD counter and finally hide the indicator.
 */
#include "game/voting/screens/VotingProgressBar.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "core/utility/Format.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/frame/HUDController.h"
#include "ui/widgets/progress/BaseProgressBar.h"

namespace Quorvel::Game {
namespace {

constexpr float FadeSeconds = 0.5f;
// Holds back the fade in only; Hide starts at once.
constexpr float FadeInDelay = 0.25f;
constexpr float IconPunch = 1.1f;
constexpr float ShineSeconds = 0.17f;
constexpr float IconScaleBeforeHUD = 1.2f;
constexpr float EnterHUDSeconds = 0.15f;

} // namespace

void VotingProgressBar::Describe(Type<VotingProgressBar>& type)
{
    using Self = VotingProgressBar;
    type.Base<QuorBehaviour>()
        .Field("bar", &Self::_bar)
        .Field("fader", &Self::_fader)
        .Field("ticketRewardIndicator", &Self::_ticketRewardIndicator)
        .Field("ticketIcon", &Self::_ticketIcon)
        .Field("ticketShine", &Self::_ticketShine)
        .Field("ticketAmountLabel", &Self::_ticketAmountLabel)
        .Field("ticketRewardStartDelay", &Self::_ticketRewardStartDelay)
        .Field("ticketHighlightDuration", &Self::_ticketHighlightDuration)
        .Field("delayBeforeMoveToHUD", &Self::_delayBeforeMoveToHUD)
        .Field("moveToHUDDuration", &Self::_moveToHUDDuration);
}

void VotingProgressBar::SetProgress(float fraction)
{
    _bar->SetProgress(fraction);
}

void VotingProgressBar::Show()
{
    ResetTicket();
    Tweens::Fade(*_fader, 1, FadeSeconds).SetDelay(FadeInDelay);
}

void VotingProgressBar::Hide()
{
    Tweens::Fade(*_fader, 0, FadeSeconds);
}

// Restores the state from which the reward animation starts: the amount and the shine at zero
// size, ready to grow, and the icon at full size in its own place.
void VotingProgressBar::ResetTicket()
{
    _ticketAmountLabel->GetNode().SetLocalScale({0, 0});
    _ticketShine->SetLocalScale({0, 0});
    _ticketIcon->SetLocalScale({1, 1});
    _ticketIcon->SetAnchoredPosition({0, 0});
    _ticketRewardIndicator->SetActive(true);
}

void VotingProgressBar::PlayTicketReward(int amount, HUDController& hud)
{
    ResetTicket();
    _ticketAmountLabel->SetText(Format("+{0}", amount));

    const auto chime = [] { SoundManager::Create().PlayEffect(SoundParameters::RewardShine()); };
    // Runs when the ticket has vanished into the HUD, so the counter changes as the ticket lands
    // and not when the reward starts. It holds the HUD by reference, so the HUD must still exist
    // then.
    const auto land = [&hud] {
        SoundManager::Create().PlayEffect(SoundParameters::HUDResourceCollect);
        hud.AnimateResourceRefresh(GameResource::Tickets.Name);
    };
    Node& icon = *_ticketIcon;
    // Append starts a step after the ones before it, and Join runs a tween alongside the last
    // appended one. With the default fields the ticket waits 0.6 seconds, lights up together with
    // its amount and shine, pauses 0.1, flies for 0.25 while the shine shrinks, and disappears in
    // 0.15. The HUD icon's position is read while the sequence is built, not when the flight
    // begins.
    Sequence()
        .AppendInterval(_ticketRewardStartDelay)
        .AppendCallback({this, chime})
        .Append(Tweens::PunchScale(icon, {IconPunch, IconPunch}, _ticketHighlightDuration, 10, 0.6f)
                    .SetEase(Ease::InOutBack, 1.2f))
        .Join(Tweens::Scale(_ticketAmountLabel->GetNode(), 1, _ticketHighlightDuration).SetEase(Ease::OutBack, 1.1f))
        .Join(Tweens::Scale(*_ticketShine, 1, ShineSeconds).SetEase(Ease::OutBack, 1.15f))
        .AppendInterval(_delayBeforeMoveToHUD)
        .Append(Tweens::Move(icon, hud.GetIconPosition(GameResource::Tickets.Name), _moveToHUDDuration))
        .Join(Tweens::Scale(*_ticketShine, 0, _moveToHUDDuration))
        .Join(Tweens::Scale(icon, IconScaleBeforeHUD, _moveToHUDDuration))
        .Append(Tweens::Scale(icon, 0, EnterHUDSeconds).SetEase(Ease::InBack))
        .AppendCallback({&hud, land})
        .AppendCallback({this, [this] { _ticketRewardIndicator->SetActive(false); }})
        .SetTarget(*this);
}

} // namespace Quorvel::Game
