#pragma once

#include "host/base/Signal.h"
#include "ui/widgets/panels/ExpandingPanel.h"

namespace Quorvel::Host {
class Graphic;
}

namespace Quorvel::Game {

class CellContainer;
class ScrollRectWrapper;
class ThemeSetCell;
class ThemeSetProfile;
struct StatusUpRewardCollected;
struct VotingChallengeResultsAcknowledged;

/// An open set: its themes in two columns, and the next set below them. Its data is a ThemeSetProfile. As a list it
/// holds the themes, and answers for any set with the next set's cell.
class ThemeSetDetailsBlock final : public ExpandingPanel
{
public:
    static void Describe(Type<ThemeSetDetailsBlock>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    const std::shared_ptr<ThemeSetProfile>& Profile() const { return _profile; }
    void RefreshDuelThemeCells();

    int Count() const override { return static_cast<int>(_themes.size()); }
    CellData ItemAt(int index) const override;
    BaseMenuCell* CellAt(int index) const override;
    int GetIndexOf(const CellData& item) const override;

private:
    static constexpr int NextSetIndex = -2;

    std::string CoverAddress() const override;
    void SetupColumns();
    void SetupTrophies();
    void SetupNextSet();
    void OnGoToSetsClicked() { OnReturnToThemeSetListTriggered(); }
    void OnStatusIncreased(const StatusUpRewardCollected& event);
    void OnVotingResultsAcknowledged(const VotingChallengeResultsAcknowledged& event);

    Handle<Label> _titleLabel;
    Handle<Label> _setDescriptionLabel;
    Handle<Label> _trophyCountLabel;
    Handle<Graphic> _trophyImage;
    Handle<ScrollRectWrapper> _contentScrollRect;
    Handle<CellContainer> _leftColumnContainer;
    Handle<CellContainer> _rightColumnContainer;
    Handle<Node> _nextSetArea;
    Handle<ThemeSetCell> _nextSetCell;
    Handle<AsyncSprite> _nextSetThumbnail;
    Handle<Node> _goToSetListButton;

    std::shared_ptr<ThemeSetProfile> _profile;
    std::vector<CellData> _themes;

    Signal<> OnReturnToThemeSetListTriggered;
};

} // namespace Quorvel::Game
