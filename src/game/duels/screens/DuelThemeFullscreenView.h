#pragma once

#include "game/duels/screens/CareerCard.h"
#include "ui/widgets/panels/ExpandingPanel.h"

namespace Quorvel::Game {

class ColoredChunkProgressBar;
class DuelSubthemeProfile;
class DuelThemeProfile;
class MainMenuState;
class ScrollSnapContainer;
struct VotingChallengeResultsAcknowledged;

/// An open theme, with a page for each subtheme. Its data is a DuelThemeProfile. While it is open, the home page's
/// state names the subtheme in view.
class DuelThemeFullscreenView final : public ExpandingPanel
{
public:
    static void Describe(Type<DuelThemeFullscreenView>& type);

    // Its cover fades out as slowly as it faded in, unless the asset says otherwise.
    DuelThemeFullscreenView() { CollapseOptions().ThumbnailCGMod = 3; }

    void Initialize(BaseMenuView* view, const CellData& data) override;
    const std::shared_ptr<DuelThemeProfile>& Profile() const { return _profile; }

    int Count() const override { return static_cast<int>(_subthemes.size()); }
    CellData ItemAt(int index) const override;
    BaseMenuCell* CellAt(int index) const override;

private:
    std::string CoverAddress() const override;
    Action<> LateSetup() override { return {this, &DuelThemeFullscreenView::SetupThemeScreen}; }
    void OnUnregistered() override;

    void SetSubthemeProgress();
    void SetupThemeScreen();
    void BuildPages();
    void FinishSetup();
    /// -1 for a subtheme without a page.
    int PageOf(int subthemeId) const;
    MainMenuState& HomeState() const;
    void HandleSubthemeChanged();
    void OnVotingChallengeEnded(const VotingChallengeResultsAcknowledged& event);

    Handle<Label> _titleLabel;
    Handle<Label> _setTitleLabel;
    Handle<Graphic> _trophy;
    Handle<ColoredChunkProgressBar> _subthemeProgress;
    Handle<ScrollSnapContainer> _subthemeContentController;
    Handle<Node> _duelToggle;
    Handle<Node> _votingToggle;
    std::string _duelSubthemeCellAsset;
    std::string _votingSubthemeCellAsset;
    int _cellOffset = 100;
    Color _trophyCompleteColor = CareerColors::TrophyWon;
    Color _trophyIncompleteColor = CareerColors::TrophyMissing;

    std::shared_ptr<DuelThemeProfile> _profile;
    /// One for each page.
    std::vector<std::shared_ptr<DuelSubthemeProfile>> _subthemes;
};

} // namespace Quorvel::Game
