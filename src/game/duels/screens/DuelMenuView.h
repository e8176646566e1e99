#pragma once

#include "game/duels/screens/DuelMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class DuelBaseSubview;
class DuelOpponentView;
class DuelResultsView;
class DuelRewardsView;
class DuelView;

/// Shows one stage of the duel at a time, and hands each what it needs of the page's properties.
class DuelMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<DuelMenuView>& type);

    void SetUserScore(const ScoringStruct& score, double maxScore);

    // For the subviews, as each is done.
    void DuelStarted() const;
    void DuelScoringFinished() { OnShowResultsTriggered(); }
    void ResultsSeen() { OnResultsSeenTriggered(); }
    void DuelFinished() { OnFinishDuelTriggered(); }

    Signal<> OnShowResultsTriggered;
    Signal<> OnResultsSeenTriggered;
    Signal<> OnFinishDuelTriggered;
    /// Both with the arguments of the sound manager's call.
    Signal<const std::string&, float, float> OnPlaySFXTriggered;
    Signal<const std::string&, bool, bool, bool, float, bool, float, float> OnPlayMusicClipTriggered;

private:
    void OnBeforeInitialValuesPulled() override;
    std::array<DuelBaseSubview*, 4> Subviews() const;
    void SwitchView(DuelSubview view);

    void SetOutcome(const DuelMenu::Rounds& outcome);
    void SetIsWon(bool isWon);
    void SetSubthemeProfile(const std::shared_ptr<DuelSubthemeProfile>& subtheme);
    void SetIsAutomated(bool isAutomated);
    void SetUserName(const std::string& name);
    void SetOpponentName(const std::string& name);
    void SetPlayerStatusLevel(const DuelMenu::Status& status);
    void SetOpponentStatusLevel(const DuelMenu::Status& status);
    void SetRewards(const std::optional<ResourceCollection>& rewards);
    void SetCollectionTypes(const DuelMenu::CollectionPositions& types);
    void SetPlayerFaceAvatar(const DuelMenu::Avatar& avatar);
    void SetOpponentFaceAvatar(const DuelMenu::Avatar& avatar);
    void SetPlayerBodyAvatar(const DuelMenu::Avatar& avatar);
    void SetOpponentBodyAvatar(const DuelMenu::Avatar& avatar);
    void SetFollowers(int followers);
    void SetPlayerLevel(int level);
    void SetPlayerLevelProgress(float progress);
    void SetOpponentLevel(int level);

    Handle<DuelOpponentView> _opponentView;
    Handle<DuelView> _duelView;
    Handle<DuelResultsView> _resultsView;
    Handle<DuelRewardsView> _rewardsView;
    /// Darkens the scene from the top down to the subview's overlay height.
    Handle<Node> _overlay;

    DuelSubview _currentView = DuelSubview::Opponent;
    ClothesList _rewardItemProfiles;
};

} // namespace Quorvel::Game
