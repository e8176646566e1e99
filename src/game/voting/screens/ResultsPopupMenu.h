/*
 * Declares the results popup as a pair: a menu that collects the reward and holds the values, and
 * a view that shows them through bindings of the same names. Setup must run before the view loads,
 * because it stores the look that OnViewLoaded renders. The ids and the follower count wait in the
 * menu until OnClose uses them.
 */
#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class TextureImage;
}

namespace Quorvel::Game {

class AsyncSprite;
class CharacterRenderController;
class FillableStarSet;
class HUDController;
class PlayerLook;
class QuorResourceAnimator;
class RewardsLayout;
class VotingChallengeProfile;
class VotingEventState;

/// How a submitted look did, and what it won. VotingController::OpenVotingResults opens it.
class ResultsPopupMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<ResultsPopupMenu>& type);

    /// Pays the reward at once, so that quitting over the popup loses nothing.
    void Setup(const VotingChallengeProfile& challenge);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    // A tap outside does not dismiss the popup; the collect button does, by way of the reward
    // animation.
    bool CloseOnBackgroundTap() const override { return false; }
    bool IsPersistent() const override { return true; }

    QUORVEL_PROPERTY(std::string, ThemeName, _themeName);
    QUORVEL_PROPERTY(double, UnwornBonus, _unwornBonus);
    // Filled from the submission's RecommendedBonus, despite the different name.
    QUORVEL_PROPERTY(double, SeasonBonus, _seasonBonus);
    QUORVEL_PROPERTY(double, VotingResults, _votingResults);
    // Comes from the submission's TotalScore and is not added up here from the three values above.
    QUORVEL_PROPERTY(double, TotalResults, _totalResults);
    QUORVEL_PROPERTY(std::string, BackgroundAddress, _backgroundAddress);
    /// Without the followers, which get a notice of their own.
    QUORVEL_PROPERTY(ResourceCollection, Rewards, _rewards);
    // Set by Setup only for a challenge that belongs to a theme, and otherwise left at its
    // default.
    QUORVEL_PROPERTY(bool, AddTrophy, _addTrophy);

private:
    // Takes the reward by value, because it removes the followers from it before publishing the
    // rest.
    void Show(const VotingEventState& state, ResourceCollection reward);
    void OnViewLoaded() override;
    void OnClose() override;
    void Collect();

    // Shares ownership of the look, so it outlives the submission that Setup erases and is still
    // there when the view loads.
    std::shared_ptr<PlayerLook> _look;
    int _challengeId = 0;
    int _followers = 0;
    /// These three are 0 on the runway.
    int _setId = 0;
    int _themeId = 0;
    int _subthemeId = 0;
};

// Displays what the bindings deliver and reports the click on the collect button. The menu calls
// the two public methods directly, one with the finished render and one to start the reward
// animation.
class ResultsPopupMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<ResultsPopupMenuView>& type);

    void ShowAvatar(CharacterRenderController& render);
    /// Closes the popup when the rewards have landed.
    void AnimateRewards(HUDController& hud);

private:
    void SetThemeName(const std::string& name) { SetLabel(_themeNameLabel, name); }
    void SetUnwornBonus(double score);
    void SetSeasonBonus(double score);
    void SetVotingResults(double score);
    void SetTotalResults(double score);
    void SetBackgroundAddress(const std::string& address);
    void SetRewards(const ResourceCollection& rewards);
    void SetAddTrophy(bool addTrophy);
    void OnCollectClicked();

    Handle<Label> _themeNameLabel;
    Handle<Label> _unwornBonusLabel;
    Handle<Label> _seasonBonusLabel;
    Handle<Label> _votingResultsLabel;
    Handle<Label> _totalResultsLabel;
    Handle<FillableStarSet> _stars;
    Handle<RewardsLayout> _rewardsLayout;
    Handle<TextureImage> _avatar;
    Handle<AsyncSprite> _background;
    Handle<QuorResourceAnimator> _resourceAnimator;
    // Set once per view, which limits collecting to one run.
    bool _isCollecting = false;
    Signal<> OnCollectTriggered;
};

} // namespace Quorvel::Game
