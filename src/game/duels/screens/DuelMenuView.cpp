/*
 * Spreads the duel page's bound properties over four stage subviews and switches between those
 * stages. Values come in through the setters bound in Describe, and each setter hands its value to
 * the subviews that show it, so a stage can be filled before it is opened. A change of CurrentView
 * closes the stage being left and opens the next. Control returns the other way: a subview calls
 * its parent, which raises a signal for the page.
 */
#include "game/duels/screens/DuelMenuView.h"

#include "game/closet/character/CharacterRenderController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/screens/DuelOpponentView.h"
#include "game/duels/screens/DuelResultsView.h"
#include "game/duels/screens/DuelRewardsView.h"
#include "game/duels/screens/DuelView.h"
#include "host/base/Type.h"
#include "ui/widgets/motion/TweenUtility.h"

namespace Quorvel::Game {

void DuelMenuView::Describe(Type<DuelMenuView>& type)
{
    using Self = DuelMenuView;
    // RewardItemProfiles is bound straight to a field, so its arrival alone shows nothing.
    // SetRewards reads that field when the rewards come, which means the items have to be set
    // before them.
    type.Base<BaseMenuView>()
        .Field("opponentView", &Self::_opponentView)
        .Field("duelView", &Self::_duelView)
        .Field("resultsView", &Self::_resultsView)
        .Field("rewardsView", &Self::_rewardsView)
        .Field("overlay", &Self::_overlay)
        .BindTo("CurrentView", &Self::SwitchView)
        .BindTo("Username", &Self::SetUserName)
        .BindTo("RewardItemProfiles", &Self::_rewardItemProfiles)
        .BindTo("Outcome", &Self::SetOutcome)
        .BindTo("IsWon", &Self::SetIsWon)
        .BindTo("SubthemeProfile", &Self::SetSubthemeProfile)
        .BindTo("IsAutomated", &Self::SetIsAutomated)
        .BindTo("OpponentName", &Self::SetOpponentName)
        .BindTo("PlayerStatusLevel", &Self::SetPlayerStatusLevel)
        .BindTo("OpponentStatusLevel", &Self::SetOpponentStatusLevel)
        .BindTo("Rewards", &Self::SetRewards)
        .BindTo("CollectionTypes", &Self::SetCollectionTypes)
        .BindTo("PlayerFaceAvatar", &Self::SetPlayerFaceAvatar)
        .BindTo("OpponentFaceAvatar", &Self::SetOpponentFaceAvatar)
        .BindTo("PlayerBodyAvatar", &Self::SetPlayerBodyAvatar)
        .BindTo("OpponentBodyAvatar", &Self::SetOpponentBodyAvatar)
        .BindTo("Followers", &Self::SetFollowers)
        .BindTo("PlayerLevel", &Self::SetPlayerLevel)
        .BindTo("PlayerLevelProgress", &Self::SetPlayerLevelProgress)
        .BindTo("OpponentLevel", &Self::SetOpponentLevel)
        .Event("OnShowResultsTriggered", &Self::OnShowResultsTriggered)
        .Event("OnResultsSeenTriggered", &Self::OnResultsSeenTriggered)
        .Event("OnFinishDuelTriggered", &Self::OnFinishDuelTriggered)
        .Event("OnPlaySFXTriggered", &Self::OnPlaySFXTriggered)
        .Event("OnPlayMusicClipTriggered", &Self::OnPlayMusicClipTriggered);
}

std::array<DuelBaseSubview*, 4> DuelMenuView::Subviews() const
{
    // In the order of DuelSubview.
    return {_opponentView.Get(), _duelView.Get(), _resultsView.Get(), _rewardsView.Get()};
}

void DuelMenuView::OnBeforeInitialValuesPulled()
{
    // The parent is linked first because subviews report back through it. Closing without
    // animation starts all four from the same state, so the first SwitchView only has to open its
    // stage.
    for (DuelBaseSubview* subview : Subviews()) {
        subview->SetParentView(*this);
        subview->Close(false);
    }
}

void DuelMenuView::SwitchView(DuelSubview view)
{
    constexpr float OverlayDuration = 0.5f;

    // The first switch to Opponent matches the initial value of _currentView, so nothing is closed
    // then. An animated close may still be running when the next stage opens: the opponent cards
    // slide out first and close afterwards.
    if (view != _currentView)
        Subviews()[static_cast<int>(_currentView)]->Close(true);
    _currentView = view;

    // The enum value serves as the index, so Results, the third value, picks element 2. A new
    // stage needs its place in both the enum and Subviews().
    DuelBaseSubview& subview = *Subviews()[static_cast<int>(view)];
    subview.Initialize();
    subview.Open(true);
    // The overlay's lower anchor moves to the height the new stage asks for: at 0.25 its bottom
    // edge rests a quarter of the way up its parent.
    TweenUtility::DOAnchorMinAndResetOffset(*_overlay, {0, subview.OverlayHeight()}, OverlayDuration);
}

void DuelMenuView::DuelStarted() const
{
    // Only a won duel has a celebration to prepare, and SetIsWon is what switches it on. IsWon
    // must therefore have arrived before the duel starts, or the preparation is skipped.
    _resultsView->PrepareCelebration();
}

void DuelMenuView::SetUserScore(const ScoringStruct& score, double maxScore)
{
    // The results turn the sum of base, recommended and unworn points into a share of the star
    // scale. With 30, 10 and 10 points out of 100, half the stars fill; a maximum of zero gives
    // none.
    _resultsView->SetUserScore(score, maxScore);
}

void DuelMenuView::SetOutcome(const DuelMenu::Rounds& outcome)
{
    _duelView->SetOutcome(outcome);
}

void DuelMenuView::SetIsWon(bool isWon)
{
    _duelView->SetUserWonDuel(isWon);
    _resultsView->SetIsWon(isWon);
}

void DuelMenuView::SetSubthemeProfile(const std::shared_ptr<DuelSubthemeProfile>& subtheme)
{
    // A null subtheme leaves the names already shown as they are.
    if (subtheme)
        for (DuelBaseSubview* subview : Subviews())
            subview->SetChallengeName(subtheme->Name);
}

void DuelMenuView::SetIsAutomated(bool isAutomated)
{
    _duelView->SetIsAutomated(isAutomated);
}

void DuelMenuView::SetUserName(const std::string& name)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->User().SetName(name);
}

void DuelMenuView::SetOpponentName(const std::string& name)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->Opponent().SetName(name);
}

void DuelMenuView::SetPlayerStatusLevel(const DuelMenu::Status& status)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->User().SetStatus(status ? status->Name : "");
}

void DuelMenuView::SetOpponentStatusLevel(const DuelMenu::Status& status)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->Opponent().SetStatus(status ? status->Name : "");
}

void DuelMenuView::SetPlayerLevel(int level)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->User().SetLevel(level);
}

void DuelMenuView::SetPlayerLevelProgress(float progress)
{
    for (DuelBaseSubview* subview : Subviews())
        subview->User().SetLevelProgress(progress);
}

void DuelMenuView::SetOpponentLevel(int level)
{
    // Unlike the player's level, which goes to all four stages, this one is passed to the opening
    // cards alone.
    _opponentView->Opponent().SetLevel(level);
}

void DuelMenuView::SetFollowers(int followers)
{
    _resultsView->SetFollowers(followers);
}

void DuelMenuView::SetPlayerFaceAvatar(const DuelMenu::Avatar& avatar)
{
    _opponentView->User().ShowFace(avatar);
    _resultsView->User().ShowFace(avatar);
}

void DuelMenuView::SetOpponentFaceAvatar(const DuelMenu::Avatar& avatar)
{
    _opponentView->Opponent().ShowFace(avatar);
    // An empty handle must not turn the card. The face is handed over first, so that it is already
    // set when the card turns.
    if (avatar)
        _opponentView->RevealOpponent();
}

void DuelMenuView::SetPlayerBodyAvatar(const DuelMenu::Avatar& avatar)
{
    _duelView->User().ShowBody(avatar);
    _resultsView->User().ShowBody(avatar);
}

void DuelMenuView::SetOpponentBodyAvatar(const DuelMenu::Avatar& avatar)
{
    _duelView->Opponent().ShowBody(avatar);
}

void DuelMenuView::SetRewards(const std::optional<ResourceCollection>& rewards)
{
    // Rewards are absent until the duel has paid, and an absent value leaves the rewards stage
    // untouched.
    if (rewards)
        _rewardsView->SetRewards(*rewards, _rewardItemProfiles);
}

void DuelMenuView::SetCollectionTypes(const DuelMenu::CollectionPositions& types)
{
    _rewardsView->SetCollectionTypes(types);
}

} // namespace Quorvel::Game
