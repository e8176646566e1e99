/*
 * Declares the view that pairs a scrolling list of places with a detailed picture of one entry.
 * Values come in through private setters bound by name in Describe, while the signals and the two
 * MR_ delegates lead back to the popup. The selected entry, the fetching flag and the render count
 * are kept here because cells, scrolling and the input lock need them after the setters have
 * returned.
 */
#pragma once

#include "game/closet/character/CharacterRenderScope.h"
#include "game/voting/records/LeaderboardData.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class ScrollView;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class CellContainer;
class CharacterRenderController;
class VotingChallengeProfile;

/// The list of places under a picture of the selected entry. It takes no taps while that entry is being loaded.
class RunwayLeaderboardPopupView final : public BaseMenuView
{
public:
    static void Describe(Type<RunwayLeaderboardPopupView>& type);

private:
    void OnBeforeInitialValuesPulled() override;
    void OnOpen() override;
    void SetChallenge(const std::shared_ptr<VotingChallengeProfile>& challenge);
    void SetPlayerList(const Leaderboard& entries);
    // Null hides the details. An entry starts up to two renders and replaces those still under
    // way.
    void SetSelectedPlayerData(const std::shared_ptr<LeaderboardData>& entry);
    void SetIsFetching(bool isFetching);
    // Counts a render until it is delivered; a null look only fades the image out.
    void ShowLook(TextureImage& image, const std::shared_ptr<PlayerLook>& look, CharacterRenderScope scope);
    void UpdateLock();
    void ScrollToSelection();
    void OnCellAdded(int index, BaseMenuCell& cell);
    void OnVisitClicked() { OnVisitPlayerTriggered(); }
    void OnCloseClicked() { OnTapCloseTriggered(); }

    Handle<Label> _challengeNameLabel;
    Handle<AsyncSprite> _cover;
    Handle<ScrollView> _scrollView;
    Handle<CellContainer> _container;
    Handle<CanvasGroup> _playersGroup;
    Handle<Node> _emptyNotice;
    Handle<Node> _details;
    Handle<TextureImage> _bodyImage;
    Handle<TextureImage> _faceImage;
    Handle<Label> _rankLabel;
    Handle<Label> _nameLabel;
    Handle<Label> _statusLabel;
    Handle<Label> _levelLabel;
    Handle<CanvasGroup> _particles;
    Handle<Node> _spinner;
    Handle<CanvasGroup> _visitButton;

    Leaderboard _entries;
    // Must be the same object as in _entries for its row to be marked and found when scrolling.
    std::shared_ptr<LeaderboardData> _selected;
    std::string _playerName;
    bool _isFetching = false;
    // Renders requested for the current selection and not yet delivered; input stays locked until
    // it is 0.
    int _pendingRenders = 0;
    /// Owns the callbacks of the renders under way, so that those for an earlier selection are dropped.
    std::unique_ptr<Object> _renderRequests;

    Signal<> OnVisitPlayerTriggered;
    Signal<> OnTapCloseTriggered;
    Delegate<std::string(int)> MR_GetStatusName;
    Action<std::shared_ptr<PlayerLook>, CharacterRenderScope, Action<CharacterRenderController&>> MR_GetLookRender;
};

} // namespace Quorvel::Game
