/*
 * Runs the screen where two looks stand side by side and the player votes round after round, with
 * a card between challenges. Bindings push state in through the setters, a vote goes out as a
 * signal, and delayed calls then bring on the next pair or, once the sequence is done, the card.
 * Vote closes the voting, and ShowPair opens it again after both avatars report ready for the
 * current round's slot. UpdatedCharacter feeds those avatars by requesting renders when a slot
 * changes.
 */
#include "game/voting/screens/NewVotingMenuView.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "core/time/Scheduler.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/store/screens/ExtraTicketNotificationCell.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/screens/VotedForPlayerBox.h"
#include "game/voting/screens/VotingAvatar.h"
#include "game/voting/screens/VotingProgressBar.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/frame/HUDController.h"
#include "ui/widgets/controls/QuorButton.h"

namespace Quorvel::Game {
namespace {

constexpr float VOTED_FOR_OVERLAY_DURATION = 1;
constexpr float TICKET_ANIMATION_DURATION = 3;
// Times the card's fades and also the wait before ShowPair opens the voting, so a change here
// moves both.
constexpr float FadeSeconds = 0.25f;
// Shorter than FadeSeconds on purpose of order: in ShowPair the cross fade starts at 0.2 s and the
// buttons open at 0.25 s.
constexpr float CrossFadeDelay = 0.2f;

} // namespace

void NewVotingMenuView::Describe(Type<NewVotingMenuView>& type)
{
    using Self = NewVotingMenuView;
    // The strings are the names that the layout and the bindings go by, so renaming a member does
    // not rename its entry. Entries bound to a member are stored as they come, while those bound
    // to a setter have further work to do.
    type.Base<BaseMenuView>()
        .Field("interludeView", &Self::_interludeView)
        .Field("interludeViewTapToContinue", &Self::_interludeViewTapToContinue)
        .Field("challengeName", &Self::_challengeName)
        .Field("interludeChallengeName", &Self::_interludeChallengeName)
        .Field("interludeChallengeDescription", &Self::_interludeChallengeDescription)
        .Field("interludeChallengeCover", &Self::_interludeChallengeCover)
        .Field("votingProgressBar", &Self::_votingProgressBar)
        .Field("votingProgressBoostBar", &Self::_votingProgressBoostBar)
        .Field("ticketBoost", &Self::_ticketBoost)
        .Field("waiting", &Self::_waiting)
        .Field("leftPlayerInfo", &Self::_leftPlayerInfo)
        .Field("rightPlayerInfo", &Self::_rightPlayerInfo)
        .Field("leftVoteButton", &Self::_leftVoteButton)
        .Field("rightVoteButton", &Self::_rightVoteButton)
        .Field("leftAvatar", &Self::_leftAvatar)
        .Field("rightAvatar", &Self::_rightAvatar)
        .Field("extraTicketOffer", &Self::_extraTicketOffer)
        .Field("fadeInOutInsteadOfCrossFade", &Self::_fadeInOutInsteadOfCrossFade)
        .Field("crossfadeDuration", &Self::_crossfadeDuration)
        .Field("roundEndDelay", &Self::_roundEndDelay)
        .BindTo("HUD", &Self::_hud)
        .BindTo("Challenge", &Self::SetChallenge)
        .BindTo("NextChallenge", &Self::SetNextChallenge)
        .BindTo("CurrentView", &Self::SetCurrentView)
        .BindTo("RoundNumber", &Self::SetRoundNumber)
        .BindTo("Rewards", &Self::SetRewards)
        .BindTo("AllLeftPlayerData", &Self::_allLeftPlayerData)
        .BindTo("AllRightPlayerData", &Self::_allRightPlayerData)
        .BindTo("TicketBoostActive", &Self::SetTicketBoostActive)
        .BindTo("ShowExtraTicketOffer", &Self::SetShouldShowExtraTicket)
        .BindTo("ExtraTicketActive", &Self::SetExtraTicketActive, NewVotingMenu::VOTING_STATE_SOURCE_ID)
        .Method("OnLeftCharacterChosen", &Self::OnLeftCharacterChosen)
        .Method("OnRightCharacterChosen", &Self::OnRightCharacterChosen)
        .Method("ContinueFromInterlude", &Self::ContinueFromInterlude)
        .Event("OnCharacterChosenTriggered", &Self::OnCharacterChosenTriggered)
        .Event("OnResultAnimationEndedTriggered", &Self::OnResultAnimationEndedTriggered)
        .Event("OnContinueFromInterludeTriggered", &Self::OnContinueFromInterludeTriggered)
        .Event("MR_GetLookRender", &Self::MR_GetLookRender)
        .Event("MR_SwitchView", &Self::MR_SwitchView)
        .Event("MR_GetRewardTicketAmount", &Self::MR_GetRewardTicketAmount);
}

void NewVotingMenuView::OnPostInitialize()
{
    SetVotingOpen(false);
    ShowInterlude();
    // ShowInterlude has just started a fade of 0.75 s. Completing it here puts the card up without
    // the player seeing it fade in.
    _interludeFade.Complete();
}

void NewVotingMenuView::OnOpen()
{
    // A video hides the pages and opens this view again. What the first opening began is still under way by then,
    // and showing the pair once more would take a vote in the middle of a result, which counts nowhere.
    if (std::exchange(_openedBefore, true))
        return;
    WhenPairIsReady({this, &NewVotingMenuView::ShowPair});
}

void NewVotingMenuView::SetChallenge(const Challenge& challenge)
{
    // A null challenge leaves the texts and the cover as they were.
    if (!challenge)
        return;
    _challengeName->SetText(challenge->Name);
    FillInterlude(*challenge);
}

void NewVotingMenuView::SetNextChallenge(const Challenge& challenge)
{
    // The card is filled in advance while it is hidden. While it is up, its text must not jump to
    // another challenge, so the value is passed over; SetChallenge has no such condition.
    if (challenge && _currentView != Subview::Interlude)
        FillInterlude(*challenge);
}

void NewVotingMenuView::SetCurrentView(Subview view)
{
    _currentView = view;
    if (view == Subview::Interlude)
        ShowInterlude();
    else
        HideInterlude();
}

void NewVotingMenuView::SetRoundNumber(int round)
{
    _roundNumber = round;
    // Both bars are set, so the one BarInUse picks is up to date even after the boost switches.
    // The value counts finished rounds: round 1 gives 0, round 3 gives 2 / MAX_ROUNDS. The cast
    // keeps the fraction.
    for (VotingProgressBar* bar : {_votingProgressBar.Get(), _votingProgressBoostBar.Get()})
        bar->SetProgress(static_cast<float>(round - 1) / NewVotingMenu::MAX_ROUNDS);
    _ticketBoost->SetActive(_ticketBoostActive && round <= 1);
}

void NewVotingMenuView::SetTicketBoostActive(bool active)
{
    _ticketBoostActive = active;
    _ticketBoost->SetActive(active);
    // One bar is active at a time, by the same flag that BarInUse goes by.
    _votingProgressBar->GetNode().SetActive(!active);
    _votingProgressBoostBar->GetNode().SetActive(active);
}

void NewVotingMenuView::SetShouldShowExtraTicket(bool show)
{
    _shouldShowExtraTicket = show;
    UpdateExtraTicketOffer();
}

void NewVotingMenuView::SetExtraTicketActive(bool active)
{
    _extraTicketActive = active;
    UpdateExtraTicketOffer();
}

void NewVotingMenuView::UpdateExtraTicketOffer()
{
    // The two flags arrive through separate bindings, in either order, so the offer is worked out
    // from both whenever one of them is set.
    const bool show = _shouldShowExtraTicket && !_extraTicketActive;
    _extraTicketOffer->GetNode().SetActive(show);
    if (show)
        _extraTicketOffer->Setup(this);
}

VotingProgressBar& NewVotingMenuView::BarInUse() const
{
    return _ticketBoostActive ? *_votingProgressBoostBar : *_votingProgressBar;
}

// The card

void NewVotingMenuView::FillInterlude(const VotingChallengeProfile& challenge)
{
    _interludeChallengeName->SetText(challenge.Name);
    _interludeChallengeDescription->SetText(challenge.Description);
    // A challenge can arrive first as the next one and then as the current one. Comparing
    // addresses spares the second load of the same cover.
    if (_interludeChallengeCover->Address() != challenge.CoverAddress())
        _interludeChallengeCover->Show(challenge.CoverAddress());
}

void NewVotingMenuView::ShowInterlude()
{
    // Touches are blocked from the start so that none reaches the voting underneath, but the card
    // itself responds only after the whole sequence: 0.25 s for the card, a pause of 0.25 s and
    // 0.25 s for the tap hint.
    _interludeView->SetBlocksTouches(true);
    _interludeView->SetInteractable(false);
    // A fade-out still under way would work on the same two canvas groups and unblock touches at
    // its end, so it has to go first.
    _interludeFade.Kill();
    _interludeFade = Sequence()
                         .Append(Tweens::Fade(*_interludeView, 1, FadeSeconds))
                         .AppendInterval(FadeSeconds)
                         .Append(Tweens::Fade(*_interludeViewTapToContinue, 1, FadeSeconds))
                         .OnComplete({this, [this] { _interludeView->SetInteractable(true); }});
    BarInUse().Hide();
}

void NewVotingMenuView::HideInterlude()
{
    // The card stops responding at once but goes on blocking touches until its 0.25 s fade is
    // over. The tap hint fades alongside it and is gone after 0.15 s.
    _interludeView->SetInteractable(false);
    _interludeFade.Kill();
    _interludeFade = Sequence()
                         .Append(Tweens::Fade(*_interludeView, 0, FadeSeconds))
                         .Join(Tweens::Fade(*_interludeViewTapToContinue, 0, 0.15f))
                         .OnComplete({this, [this] { _interludeView->SetBlocksTouches(false); }});
    BarInUse().Show();
}

// Votes

void NewVotingMenuView::OnLeftCharacterChosen()
{
    Vote(*_allLeftPlayerData, *_leftPlayerInfo);
}

void NewVotingMenuView::OnRightCharacterChosen()
{
    Vote(*_allRightPlayerData, *_rightPlayerInfo);
}

void NewVotingMenuView::Vote(const NewVotingMenu::Slots& side, VotedForPlayerBox& box)
{
    const int slot = NewVotingMenu::SlotOf(_roundNumber);
    // A copy, as the vote stores new pairs into these slots before the name is sent on.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::optional<NewVotingMenu::PlayerData> chosen = side[slot];
    // With the voting closed or the slot empty, the tap is dropped before anything has changed.
    if (!_votingOpen || !chosen)
        return;
    // Closed before the signal and the delayed calls, so a second tap on either side finds the
    // voting shut until ShowPair opens it.
    SetVotingOpen(false);

    _leftPlayerInfo->UpdateData((*_allLeftPlayerData)[slot], true);
    _rightPlayerInfo->UpdateData((*_allRightPlayerData)[slot], true);
    _leftPlayerInfo->Show();
    _rightPlayerInfo->Show();
    box.SetChosen();
    // Each vote of a sequence rings one note higher.
    SoundManager::Create().PlayEffect(SoundParameters::StarRewardSounds(NewVotingMenu::MAX_ROUNDS).at(slot));

    // Listeners run inside this call and may cause SetRewards to be called, so _sequenceDone has
    // to be read after it, not before.
    OnCharacterChosenTriggered(chosen->Username);
    if (!_sequenceDone) {
        Invoke({this, &NewVotingMenuView::ProceedToNextPair}, VOTED_FOR_OVERLAY_DURATION);
        return;
    }
    // With the default fields this is 3 + 0.5 = 3.5 s. The card is requested one cross fade
    // earlier, at 3.25 s, or at 3 s when the looks fade out and in, and the stage is cleared at
    // 3.5 s.
    const float hold = TICKET_ANIMATION_DURATION + _roundEndDelay;
    BarInUse().PlayTicketReward(MR_GetRewardTicketAmount(), *_hud);
    Invoke({this, [this] { MR_SwitchView(Subview::Interlude); }}, hold - CrossfadeDuration());
    Invoke({this, &NewVotingMenuView::ProceedToNextChallenge}, hold);
}

// The flag and the buttons change together. Vote checks the flag itself, so it does not rely on
// the buttons alone.
void NewVotingMenuView::SetVotingOpen(bool open)
{
    _votingOpen = open;
    _leftVoteButton->SetInteractable(open);
    _rightVoteButton->SetInteractable(open);
}

void NewVotingMenuView::HideResult()
{
    _leftPlayerInfo->Hide();
    _rightPlayerInfo->Hide();
}

// Pairs

void NewVotingMenuView::UpdatedCharacter(int round)
{
    const int slot = NewVotingMenu::SlotOf(round);
    const auto update = [&](VotingAvatar& avatar, const std::optional<NewVotingMenu::PlayerData>& entry) {
        // Expect decides whether a render is wanted. The entry is dereferenced only after it
        // returns true, which therefore must imply a filled slot.
        if (avatar.Expect(slot, entry))
            MR_GetLookRender(entry, entry->Look, CharacterRenderScope::Body, {&avatar, &VotingAvatar::Display});
    };
    update(*_leftAvatar, (*_allLeftPlayerData)[slot]);
    update(*_rightAvatar, (*_allRightPlayerData)[slot]);
}

// The result stays on screen until the next pair is ready, and its end is signalled after ShowPair
// has run. ProceedToNextChallenge signals before it waits.
void NewVotingMenuView::ProceedToNextPair()
{
    const auto proceed = [this] {
        ShowPair();
        OnResultAnimationEndedTriggered();
    };
    WhenPairIsReady({this, proceed});
}

// The card covers the stage by now, so the next challenge need not wait for its first pair.
void NewVotingMenuView::ProceedToNextChallenge()
{
    HideResult();
    CrossFade(std::nullopt);
    OnResultAnimationEndedTriggered();
    WhenPairIsReady({this, &NewVotingMenuView::ShowPair});
}

void NewVotingMenuView::WhenPairIsReady(Action<> action)
{
    // The round number is read at each check, not once, so the wait follows the round if it
    // changes meanwhile.
    const auto isReady = [this] {
        const int slot = NewVotingMenu::SlotOf(_roundNumber);
        return _leftAvatar->IsReady(slot) && _rightAvatar->IsReady(slot);
    };
    // A pair that is ready is handled within this call, and the waiting sign is not switched on.
    if (isReady())
        return action();
    _waiting->SetActive(true);
    Scheduler::ScheduleWhen(std::move(action), {this, isReady});
}

void NewVotingMenuView::ShowPair()
{
    _waiting->SetActive(false);
    HideResult();
    // The slot is worked out now and carried along, so a round number that changes during the 0.2
    // s does not send the fade to another pair.
    Invoke({this, [this, slot = NewVotingMenu::SlotOf(_roundNumber)] { CrossFade(slot); }}, CrossFadeDelay);
    Invoke({this, [this] { SetVotingOpen(true); }}, FadeSeconds);
}

void NewVotingMenuView::CrossFade(std::optional<int> slot)
{
    // Fading out and in puts one duration in front of the other, which is why CrossfadeDuration
    // counts double in this mode: 0.25 + 0.25 = 0.5 s.
    const float delay = _fadeInOutInsteadOfCrossFade ? _crossfadeDuration : 0;
    _leftAvatar->CrossFade(slot, _crossfadeDuration, delay);
    _rightAvatar->CrossFade(slot, _crossfadeDuration, delay);
}

} // namespace Quorvel::Game
