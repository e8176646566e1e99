/*
 * Declares the set cell and the state behind its drawer. Initialize must precede the other public
 * calls, as they work on the profile it stores.
 */
#pragma once

#include "game/duels/screens/CareerCard.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class Animator;
class Canvas;
class CanvasGroup;
class LayoutElement;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CellContainer;
class ResourceLayout;
class ThemeSetProfile;
struct StatusUpRewardCollected;
struct VotingChallengeResultsAcknowledged;

/// One set in the career's list, with a drawer of its themes. Its data is a ThemeSetProfile.
class ThemeSetCell final : public CareerCard
{
public:
    static void Describe(Type<ThemeSetCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    const std::shared_ptr<ThemeSetProfile>& Profile() const { return _profile; }
    /// After Initialize: it gives up its cover and its toggle, for good.
    void SetupAsNextSetPreview();
    void RefreshDuelThemeCells();

private:
    // Works out all that depends on the player's progress, and can be repeated at will.
    void Setup();
    void SetupRequirements();
    // Without animation, unlike OnToggleExpandClicked.
    void ShowExpanded(bool expanded);
    // Follows _isExpanded, which is the target state: during a resize it already gives the final
    // height.
    float Height() const { return static_cast<float>(_isExpanded ? _expandedCellHeight : _collapsedCellHeight); }
    void OnChosen() override;
    void OnToggleExpandClicked();
    void OnStatusIncreased(const StatusUpRewardCollected& event);
    void OnVotingResultsAcknowledged(const VotingChallengeResultsAcknowledged& event);

    Handle<CanvasGroup> _thumbnailCG;
    Handle<Node> _trophyProgressRoot;
    Handle<Label> _trophyProgressLabel;
    Handle<Graphic> _trophyImage;
    Handle<Node> _requirementsRoot;
    Handle<Node> _requirementStatusBadge;
    Handle<Label> _requirementStatusLabel;
    Handle<Node> _requirementFollowersBadge;
    Handle<Label> _requirementFollowersLabel;
    Handle<Node> _rewardsRoot;
    Handle<ResourceLayout> _rewardContainer;
    Handle<CellContainer> _themeContainer;
    Handle<Canvas> _themeCellCanvas;
    Handle<Node> _toggleExpandButtonGO;
    Handle<Animator> _toggleExpandButtonAnimator;
    Handle<LayoutElement> _resizeLayoutElement;
    // Defaults for the two heights, which are also registered as fields in Describe.
    int _collapsedCellHeight = 180;
    int _expandedCellHeight = 420;

    // Null when the cell's data is not a ThemeSetProfile.
    std::shared_ptr<ThemeSetProfile> _profile;
    // The running resize, kept so that a new change can stop it.
    Tween _resize;
    bool _isExpanded = false;
    // Set by SetupAsNextSetPreview and not cleared again.
    bool _isPreview = false;

    // Raised with the chosen set by OnChosen.
    Signal<const std::shared_ptr<ThemeSetProfile>&> OnThemeSetSelectedTriggered;
};

} // namespace Quorvel::Game
