/*
 * Opens, swaps and closes the two panels of the career tab: the details of a theme set and, over
 * them, the details of one theme. A change of state goes through ReloadCareer, which works out
 * what should show and toggles only what differs from _openSet and _openTheme. Going straight from
 * one set to another loads a second panel that grows over the first, and the first is released
 * once the new one has settled. UpdateCareerControls derives the touch blocker, the toggle and the
 * canvases from these fields, so it has to run after they change.
 */
#include "game/home/screens/MainMenuView.h"

#include "content/assets/Assets.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/ThemeSetCell.h"
#include "game/duels/screens/ThemeSetDetailsBlock.h"
#include "host/ui/Canvas.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorToggle.h"
#include "ui/widgets/panels/ExpandableCellController.h"

namespace Quorvel::Game {

namespace {

constexpr const char* SetPanelAsset = "UI.Menus.Panel.ThemeSetDetail";

// A set stays open beneath its theme, so ThemeDetails yields a set here and a theme in
// ThemeToShow, while ThemeList yields only the set. Until the state is filled, both return null.
std::shared_ptr<ThemeSetProfile> SetToShow(const MainMenuState& state)
{
    const MainMenuSubpage subpage = state.ThemeTabSubpage();
    const bool isOpen = subpage == MainMenuSubpage::ThemeList || subpage == MainMenuSubpage::ThemeDetails;
    return isOpen && state.IsFilled() ? state.SetProfile() : nullptr;
}

std::shared_ptr<DuelThemeProfile> ThemeToShow(const MainMenuState& state)
{
    return state.CurrentSubpage() == MainMenuSubpage::ThemeDetails && state.IsFilled() ? state.ThemeProfile() : nullptr;
}

} // namespace

void MainMenuView::SetThemeSets(const MainMenu::ThemeSetList& sets)
{
    SetList(_themeSetContainer, sets);
}

void MainMenuView::RefreshMainMenuCells()
{
    // An entry may have no cell at the moment, and then there is nothing to refresh.
    for (int index = 0; index < _themeSetContainer->Count(); ++index)
        if (auto* cell = _themeSetContainer->GetCellAt<ThemeSetCell>(index))
            cell->RefreshDuelThemeCells();
    if (_openSet)
        SetDetailsBlock()->RefreshDuelThemeCells();
}

// Opening a theme steers the state, which comes back to ReloadCareer. So here and below, what is open is noted first.
void MainMenuView::InitializeCareer(const MainMenuState& state)
{
    _openSet = SetToShow(state);
    _openTheme = ThemeToShow(state);
    // Opened in place, without the animation, so the moving flags are not raised here as they are
    // in OpenSetDetails.
    _setDetails->Toggle(_openSet, _themeSetContainer, true);
    _themeDetails->Toggle(_openTheme, SetDetailsBlock(), true);
    UpdateCareerControls();
}

void MainMenuView::ReloadCareer(const MainMenuState& state)
{
    // The set goes first, since the theme panel is toggled from the block of the set panel.
    OpenSetDetails(SetToShow(state));
    OpenThemeDetails(ThemeToShow(state));
    UpdateCareerControls();
}

void MainMenuView::AdoptSetPanel(ExpandableCellController& panel)
{
    // One handler serves both ends of the movement, since opening and closing each have to lower
    // the moving flag.
    const Action<> settled{this, &MainMenuView::OnSetPanelSettled};
    _setDetails = &panel;
    panel.Initialize(this, {}, settled, settled, {});
}

ThemeSetDetailsBlock* MainMenuView::SetDetailsBlock() const
{
    return _setDetails->GetCell<ThemeSetDetailsBlock>();
}

void MainMenuView::OpenSetDetails(const std::shared_ptr<ThemeSetProfile>& set)
{
    if (CellData(set) == CellData(_openSet))
        return;
    // Has to be read before _openSet is overwritten.
    const bool replacesAnother = set && _openSet;
    _openSet = set;
    _isSetPanelMoving = true;
    // Drops a panel still loading for an earlier choice. Going from set A to B and then, before
    // B's panel arrives, to none releases that load, and the panel still showing A closes.
    Assets::ReleaseAsset(std::exchange(_setPanelLoad, {}));
    if (replacesAnother)
        _setPanelLoad = Assets::Instantiate<ExpandableCellController>(
            SetPanelAsset, {this, &MainMenuView::OnSetPanelLoaded}, _setPanelContainer);
    else
        _setDetails->Toggle(set, _themeSetContainer);
}

void MainMenuView::OnSetPanelLoaded(ExpandableCellController* panel)
{
    _setPanelLoad = {};
    // Taken before AdoptSetPanel points _setDetails at the new panel, which has to grow out of the
    // old panel's block.
    const ThemeSetDetailsBlock* origin = SetDetailsBlock();
    _coveredSetPanels.push_back(_setDetails);
    AdoptSetPanel(*panel);
    panel->Toggle(_openSet, origin);
}

void MainMenuView::OnSetPanelSettled()
{
    for (const Handle<ExpandableCellController>& panel : std::exchange(_coveredSetPanels, {})) {
        panel->Unregister();
        Assets::Release(panel.Get());
    }
    // Another set may have been chosen while this panel moved. Its load is then pending, and the
    // touch blocker stays up until that panel has settled too.
    _isSetPanelMoving = _setPanelLoad.IsValid();
    UpdateCareerControls();
}

void MainMenuView::OpenThemeDetails(const std::shared_ptr<DuelThemeProfile>& theme)
{
    if (CellData(theme) == CellData(_openTheme))
        return;
    _openTheme = theme;
    _isThemePanelMoving = true;
    _themeDetails->Toggle(theme, SetDetailsBlock());
}

void MainMenuView::OnThemePanelSettled()
{
    _isThemePanelMoving = false;
    UpdateCareerControls();
}

void MainMenuView::OnToggleCareerViewMode(bool isThemeList)
{
    OnToggleCareerViewModeTriggered(isThemeList);
    // The page may have had nothing to open.
    UpdateCareerControls();
}

void MainMenuView::UpdateCareerControls()
{
    const bool isMoving = _isSetPanelMoving || _isThemePanelMoving;
    _animationTouchBlocker->SetActive(isMoving);
    // Set without notifying, so that following the state is not reported as a switch by the
    // player.
    _careerViewModeToggle->SetIsOnWithoutNotify(_openSet != nullptr);
    _careerViewModeToggle->SetInteractable(_currentTab == MainMenuTab::Themes && !_openTheme && !isMoving);
    // What a panel covers need not be drawn.
    _themeSetCanvas->SetEnabled(!_openSet || _isSetPanelMoving);
    _setPanelContainer->GetComponent<Canvas>()->SetEnabled(!_openTheme || _isThemePanelMoving);
}

} // namespace Quorvel::Game
