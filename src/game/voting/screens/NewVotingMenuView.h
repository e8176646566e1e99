/*
 * Declares the voting screen's view: signals and callbacks that lead out to its owner, private
 * setters that bindings call, and the state that ties them together. The player's taps enter
 * through the chosen and continue methods, while UpdatedCharacter is called from outside when a
 * slot changes. The handles are filled in by name through Describe, so none of them can be used
 * before that has happened.
 */
#pragma once

#include "game/voting/screens/NewVotingMenu.h"
#include "host/motion/Tween.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;
class ExtraTicketNotificationCell;
class QuorButton;
class VotedForPlayerBox;
class VotingAvatar;
class VotingProgressBar;

/// Two looks side by side, what each vote reveals, and the card between two challenges. It takes a vote only on a pair
/// that is drawn.
class NewVotingMenuView final : public BaseMenuView
{
public:
    using Subview = NewVotingMenu::Subview;

    static void Describe(Type<NewVotingMenuView>& type);

    /// The round's slot has been filled or emptied.
    void UpdatedCharacter(int round);

    Signal<const std::string&> OnCharacterChosenTriggered;
    Signal<> OnResultAnimationEndedTriggered;
    Signal<> OnContinueFromInterludeTriggered;
    // The view asks for a render here and passes on the avatar's Display as the last argument, to
    // be called with the result.
    Action<Value, std::shared_ptr<PlayerLook>, CharacterRenderScope, Action<CharacterRenderController&>>
        MR_GetLookRender;
    Action<Subview> MR_SwitchView;
    // Unlike the actions above it returns a value, which Vote needs on the spot to start the
    // ticket animation.
    Delegate<int()> MR_GetRewardTicketAmount;

private:
    using Challenge = std::shared_ptr<VotingChallengeProfile>;

    void OnPostInitialize() override;
    void OnOpen() override;

    void SetChallenge(const Challenge& challenge);
    void SetNextChallenge(const Challenge& challenge);
    void SetCurrentView(Subview view);
    void SetRoundNumber(int round);
    // The presence of rewards is what marks the sequence as done. Their content is not used; the
    // ticket amount comes from MR_GetRewardTicketAmount.
    void SetRewards(const std::optional<ResourceCollection>& rewards) { _sequenceDone = rewards.has_value(); }
    void SetTicketBoostActive(bool active);
    void SetShouldShowExtraTicket(bool show);
    void SetExtraTicketActive(bool active);
    void UpdateExtraTicketOffer();

    void OnLeftCharacterChosen();
    void OnRightCharacterChosen();
    void ContinueFromInterlude() { OnContinueFromInterludeTriggered(); }

    void FillInterlude(const VotingChallengeProfile& challenge);
    void ShowInterlude();
    void HideInterlude();

    void Vote(const NewVotingMenu::Slots& side, VotedForPlayerBox& box);
    void SetVotingOpen(bool open);
    void HideResult();
    void ProceedToNextPair();
    void ProceedToNextChallenge();
    // Runs the action within the call if both avatars are ready, otherwise later, so callers must
    // not count on either.
    void WhenPairIsReady(Action<> action);
    void ShowPair();
    void CrossFade(std::optional<int> slot);
    // Time the looks take to change, with 0.25 s counting as 0.5 s when they fade out before
    // fading in. Vote subtracts it to request the card early enough.
    float CrossfadeDuration() const { return _crossfadeDuration * (_fadeInOutInsteadOfCrossFade ? 2 : 1); }
    VotingProgressBar& BarInUse() const;

    Handle<CanvasGroup> _interludeView;
    Handle<CanvasGroup> _interludeViewTapToContinue;
    Handle<Label> _challengeName;
    Handle<Label> _interludeChallengeName;
    Handle<Label> _interludeChallengeDescription;
    Handle<AsyncSprite> _interludeChallengeCover;
    Handle<VotingProgressBar> _votingProgressBar;
    Handle<VotingProgressBar> _votingProgressBoostBar;
    Handle<Node> _ticketBoost;
    // Switched on by WhenPairIsReady when it has to wait, and off by ShowPair.
    Handle<Node> _waiting;
    Handle<VotedForPlayerBox> _leftPlayerInfo;
    Handle<VotedForPlayerBox> _rightPlayerInfo;
    Handle<QuorButton> _leftVoteButton;
    Handle<QuorButton> _rightVoteButton;
    Handle<VotingAvatar> _leftAvatar;
    Handle<VotingAvatar> _rightAvatar;
    Handle<ExtraTicketNotificationCell> _extraTicketOffer;

    bool _fadeInOutInsteadOfCrossFade = false;
    float _crossfadeDuration = 0.25f;
    float _roundEndDelay = 0.5f;

    Handle<HUDController> _hud;
    // Vote and UpdatedCharacter dereference both without a check, so the bindings must have set
    // them by then.
    std::shared_ptr<NewVotingMenu::Slots> _allLeftPlayerData;
    std::shared_ptr<NewVotingMenu::Slots> _allRightPlayerData;
    Subview _currentView = Subview::Interlude;
    int _roundNumber = 1;
    // Decides in Vote whether the next pair follows or the card.
    bool _sequenceDone = false;
    // Set by the first OnOpen and not cleared again, so later openings start nothing.
    bool _openedBefore = false;
    bool _ticketBoostActive = false;
    bool _shouldShowExtraTicket = false;
    bool _extraTicketActive = false;
    bool _votingOpen = false;
    // Holds the card's latest fade in either direction, so that a new one can kill it first.
    Tween _interludeFade;
};

} // namespace Quorvel::Game
