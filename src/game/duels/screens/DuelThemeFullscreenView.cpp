/*
 * Shows an open theme as a pager and keeps the home state's subtheme in step with the page in
 * view. Initialize fills the header; SetupThemeScreen, handed out through LateSetup, loads the
 * subthemes, has BuildPages fit the pages to them and lets FinishSetup choose where to open. A
 * page and its entry in _subthemes share an index, and HandleSubthemeChanged, PageOf, ItemAt and
 * CellAt depend on that.
 */
#include "game/duels/screens/DuelThemeFullscreenView.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "data/profiles/ProfileManager.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelSubthemeCell.h"
#include "game/duels/screens/SubthemeCell.h"
#include "game/home/records/MainMenuState.h"
#include "game/voting/records/VotingEvents.h"
#include "host/assets/AssetStore.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/frame/HUDController.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/scroll/ScrollSnapContainer.h"
#include "ui/widgets/progress/ChunkProgressBar.h"

namespace Quorvel::Game {

namespace {

/// The most of the parent's width that a neighbouring page may take.
constexpr float NeighbourShare = 0.05f;

/// The pages of each kind, in the order they stand.
struct Pages
{
    std::vector<SubthemeCell*> Duels;
    std::vector<SubthemeCell*> Votes;

    explicit Pages(const ScrollSnapContainer& pager)
    {
        // Inactive pages have to be included, because BuildPages has hidden the reused ones by the
        // time it collects them again. A page that isn't a DuelSubthemeCell counts as a vote.
        for (SubthemeCell* page : pager.Content().GetComponentsInChildren<SubthemeCell>(Search::IncludeInactive))
            (dynamic_cast<DuelSubthemeCell*>(page) ? Duels : Votes).push_back(page);
    }
};

} // namespace

void DuelThemeFullscreenView::Describe(Type<DuelThemeFullscreenView>& type)
{
    using View = DuelThemeFullscreenView;
    type.Base<ExpandingPanel>()
        .Field("titleLabel", &View::_titleLabel)
        .Field("setTitleLabel", &View::_setTitleLabel)
        .Field("trophy", &View::_trophy)
        .Field("subthemeProgress", &View::_subthemeProgress)
        .Field("subthemeContentController", &View::_subthemeContentController)
        .Field("duelToggle", &View::_duelToggle)
        .Field("votingToggle", &View::_votingToggle)
        .Field("duelSubthemeCellAsset", &View::_duelSubthemeCellAsset)
        .Field("votingSubthemeCellAsset", &View::_votingSubthemeCellAsset)
        .Field("cellOffset", &View::_cellOffset)
        .Field("trophyCompleteColor", &View::_trophyCompleteColor)
        .Field("trophyIncompleteColor", &View::_trophyIncompleteColor);
}

void DuelThemeFullscreenView::Initialize(BaseMenuView* view, const CellData& data)
{
    ExpandingPanel::Initialize(view, data);
    _profile = data.TryAs<std::shared_ptr<DuelThemeProfile>>().value_or(nullptr);
    if (!_profile)
        return;
    // The HUD forgets it when it is destroyed.
    Systems().GetUI().GetMenuManager().HUD().RegisterInteractiveElement("Trophy", _trophy->GetNode());
    SetSubthemeProgress();
    SetLabel(_titleLabel, _profile->Name);
    const auto set = Systems().GetDuelController().GetContainingSet(*_profile);
    // A theme outside any set clears the title, so that none is left from an earlier theme.
    SetLabel(_setTitleLabel, set ? set->Name : "");

    UnsubscribeFromAllGameEvents();
    SubscribeToGameEvent(&DuelThemeFullscreenView::OnVotingChallengeEnded);
}

void DuelThemeFullscreenView::OnUnregistered()
{
    // Undoes what SetupThemeScreen added, so paging no longer writes to the home state.
    _subthemeContentController->RemoveOnselectionChangedListener(
        {this, &DuelThemeFullscreenView::HandleSubthemeChanged});
}

std::string DuelThemeFullscreenView::CoverAddress() const
{
    return _profile->CoverAddress();
}

void DuelThemeFullscreenView::SetSubthemeProgress()
{
    const DuelController& career = Systems().GetDuelController();
    _subthemeProgress->ResizeChunks(static_cast<int>(_profile->Subthemes.size()));
    _subthemeProgress->SetProgressNormalized(career.GetThemeProgressNormalized(_profile->ProfileId));
    _trophy->SetColor(career.IsThemeCompleted(*_profile) ? _trophyCompleteColor : _trophyIncompleteColor);
}

void DuelThemeFullscreenView::SetupThemeScreen()
{
    const Action<> onPaged{this, &DuelThemeFullscreenView::HandleSubthemeChanged};
    // Removed before it is added, so that setting up again leaves one listener and not two.
    _subthemeContentController->RemoveOnselectionChangedListener(onPaged);
    _subthemeContentController->AddOnSelectionChangedListener(onPaged);
    _subthemes = Systems().GetProfileManager().GetProfiles<DuelSubthemeProfile>(_profile->Subthemes);
    BuildPages();
    FinishSetup();
}

// The last theme's pages serve again, each kind in its order, so that only the difference is removed or added.
// Each page stays with its toggle: they share an index, and so a toggle always shows its own page's kind.
void DuelThemeFullscreenView::BuildPages()
{
    ScrollSnapContainer& pager = *_subthemeContentController;
    const Pages last(pager);
    // Counts the subthemes for which the projection gives false, which are the duels; the rest are
    // votes.
    const std::size_t duels = std::ranges::count(_subthemes, false, &DuelSubthemeProfile::IsMinivoteSubtheme);
    const std::size_t votes = _subthemes.size() - duels;
    for (const auto& [pages, needed] : {std::pair{&last.Duels, duels}, {&last.Votes, votes}})
        for (std::size_t index = 0; index < pages->size(); ++index) {
            // Every old page is hidden and unregistered, including those that stay, because they
            // are about to receive another subtheme. With three duel pages and two needed, the
            // third is removed and the first two wait for the last loop.
            SubthemeCell& page = *(*pages)[index];
            page.GetNode().SetActive(false);
            page.Unregister();
            if (index >= needed)
                pager.RemoveCellWithPagination(page);
        }

    // The missing pages go where the first subthemes of their kind stand.
    std::size_t duelsSeen = last.Duels.size();
    std::size_t votesSeen = last.Votes.size();
    for (int index = 0; index < Count(); ++index) {
        const bool isMiniVote = _subthemes[index]->IsMinivoteSubtheme();
        std::size_t& seen = isMiniVote ? votesSeen : duelsSeen;
        // The count starts at the number of old pages, so just the shortfall is made. With one old
        // duel page and three needed it goes 1, 2, 3: the first two duels add a page and the third
        // is passed over. With as many old pages as needed, or more, nothing is added.
        if (seen++ >= (isMiniVote ? votes : duels))
            continue;
        Node& page = pager.AddCellNow(isMiniVote ? _votingSubthemeCellAsset : _duelSubthemeCellAsset, index,
                                      isMiniVote ? *_votingToggle : *_duelToggle);
        page.GetComponent<SubthemeCell>()->InitializeAndRegister(BaseView(), _subthemes[index]);
    }

    // Collected afresh, since the earlier lists lack the new pages and still name the removed
    // ones.
    Pages now(pager);
    std::size_t duelsTaken = 0;
    std::size_t votesTaken = 0;
    for (int index = 0; index < Count(); ++index) {
        const bool isMiniVote = _subthemes[index]->IsMinivoteSubtheme();
        // Each kind is dealt out in its own order. Should the pager hold too few pages of a kind,
        // at() throws instead of reading past the end.
        SubthemeCell& page = *(isMiniVote ? now.Votes.at(votesTaken++) : now.Duels.at(duelsTaken++));
        page.GetNode().SetActive(true);
        page.InitializeAndRegister(BaseView(), _subthemes[index]);
        // The index rises, so the pages before it already stand where they belong. For subthemes
        // duel, vote, duel and pages duel, duel, vote, the vote moves to 1 and the second duel
        // ends up at 2.
        pager.MoveCellWithPagination(page, index);
    }
}

void DuelThemeFullscreenView::FinishSetup()
{
    // A subtheme forced by the home state wins. If there is none, or it has no page here, the
    // theme's next subtheme is used, and failing that the first page, since max turns -1 into 0.
    int page = HomeState().ForceSubtheme() ? PageOf(HomeState().SubthemeId()) : -1;
    if (page < 0)
        page = std::max(PageOf(Systems().GetDuelController().GetIDOfNextSubthemeForTheme(*_profile)), 0);
    // The default offset of 100 gives a spacing of 50.
    _subthemeContentController->SetSidePanelSpacingToOffsetFromSide(static_cast<float>(_cellOffset) / 2,
                                                                    NeighbourShare);
    _subthemeContentController->SetStartingPanel(page);
    // Called directly, so that the home state names the opening page without waiting for the
    // player to turn one.
    HandleSubthemeChanged();
}

void DuelThemeFullscreenView::HandleSubthemeChanged()
{
    // A theme without subthemes has a count of 0, so the home state keeps the subtheme it had.
    if (const int page = _subthemeContentController->GetCurrentPanelIndex(); page < Count())
        HomeState().ChangeSubthemeDetails(_subthemes[page]->ProfileId);
}

int DuelThemeFullscreenView::PageOf(int subthemeId) const
{
    const auto found = std::ranges::find(_subthemes, subthemeId, &DuelSubthemeProfile::ProfileId);
    return found == _subthemes.end() ? -1 : static_cast<int>(found - _subthemes.begin());
}

MainMenuState& DuelThemeFullscreenView::HomeState() const
{
    return *Systems().GetGameState().GetUIState().MainMenu;
}

void DuelThemeFullscreenView::OnVotingChallengeEnded(const VotingChallengeResultsAcknowledged& event)
{
    // Votes of other themes are ignored. For this one the bar and the trophy are redrawn, and the
    // pages are left as they are.
    if (event.ThemeId == _profile->ProfileId)
        SetSubthemeProgress();
}

CellData DuelThemeFullscreenView::ItemAt(int index) const
{
    // An index out of range gives empty data instead of reading outside the vector.
    return index >= 0 && index < Count() ? CellData(_subthemes[index]) : CellData();
}

BaseMenuCell* DuelThemeFullscreenView::CellAt(int index) const
{
    return _subthemeContentController->GetPanel<SubthemeCell>(index);
}

} // namespace Quorvel::Game
