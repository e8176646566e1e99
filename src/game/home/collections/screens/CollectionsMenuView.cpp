/*
 * Shows the state of the collections page: the locked preview or the tabs, each with its pack and
 * its collections, and the details card over them. Changes of the bound tab and opened collection
 * arrive in the two setters, while taps on the toggles leave through OnTabActivatedTriggered.
 * Toggles, pack cells and containers are looked up by the tab's number, so a locked page must be
 * ruled out before any lookup.
 */
#include "game/home/collections/screens/CollectionsMenuView.h"

#include "content/localization/LocalizationManager.h"
#include "game/home/collections/screens/CollectionCell.h"
#include "game/home/collections/screens/CollectionDetailsScreen.h"
#include "game/home/collections/screens/GachaCell.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/GachaProfile.h"
#include "host/base/Type.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorToggle.h"
#include "ui/widgets/controls/QuorToggleGroup.h"
#include "ui/widgets/panels/ExpandableCellController.h"
#include "ui/widgets/panels/PageSlider.h"

namespace Quorvel::Game {

void CollectionsMenuView::Describe(Type<CollectionsMenuView>& type)
{
    using Self = CollectionsMenuView;
    type.Base<BaseMenuView>()
        .Field("tabGroup", &Self::_tabGroup)
        .Field("navigationBar", &Self::_navigationBar)
        .Field("navigationBarDisabledAlpha", &Self::_navigationBarDisabledAlpha)
        .Field("tabToggles", &Self::_tabToggles)
        .Field("gachaCells", &Self::_gachaCells)
        .Field("containers", &Self::_containers)
        .Field("lockedPreview", &Self::_lockedPreview)
        .Field("unlockLabel", &Self::_unlockLabel)
        .Field("contentBox", &Self::_contentBox)
        .Field("pageSlider", &Self::_pageSlider)
        .Field("details", &Self::_details)
        .Field("touchBlocker", &Self::_touchBlocker)
        .BindTo("CurrentTab", &Self::SetCurrentTab)
        .BindTo("OpenedCollectionProfile", &Self::SetOpenedCollectionProfile)
        .Method("OnTabToggled", &Self::OnTabToggled)
        .Event("OnTabActivatedTriggered", &Self::OnTabActivatedTriggered);
}

// The expanding card must be set up before the first bound values arrive, because an opened
// collection goes straight to it. Its callbacks raise the touch blocker and take it down again, so
// that taps do not reach the page in between.
void CollectionsMenuView::OnBeforeInitialValuesPulled()
{
    const Action<> unblock{this, [this] { _touchBlocker->SetActive(false); }};
    _details->Initialize(this, {}, unblock, unblock, {this, [this](bool) { _touchBlocker->SetActive(true); }});
}

GachaCell& CollectionsMenuView::GachaCellOf(Tab tab) const
{
    // Locked is -1 and turns into a huge index here, for which at() throws, so callers must pass a
    // real tab.
    return *_gachaCells.at(static_cast<size_t>(tab));
}

CellContainer& CollectionsMenuView::CollectionsOf(Tab tab) const
{
    return *_containers.at(static_cast<size_t>(tab));
}

CollectionDetailsScreen& CollectionsMenuView::Details() const
{
    return *_details->GetCell<CollectionDetailsScreen>();
}

void CollectionsMenuView::ShowSet(Tab tab, const std::vector<std::shared_ptr<CollectionProfile>>& collections,
                                  const std::shared_ptr<GachaProfile>& gacha)
{
    CollectionsOf(tab).Initialize(this);
    CollectionsOf(tab).UpdateList(collections);
    // A set without a gacha hides the pack cell and leaves it uninitialized, since the cell needs
    // a gacha as its data.
    GachaCellOf(tab).GetNode().SetActive(gacha != nullptr);
    if (gacha)
        GachaCellOf(tab).InitializeAndRegister(this, gacha);
}

void CollectionsMenuView::SetUnlockLevel(int level)
{
    // With level 0 the label keeps the text it has.
    if (level > 0)
        SetLabel(_unlockLabel,
                 GetLocalizationManager()->GetFormattedStringForKey("CollectionsMenu.UnlockLevel", level));
}

void CollectionsMenuView::SetCurrentTab(Tab tab)
{
    _currentTab = tab;
    const bool isLocked = tab == Tab::Locked;
    _contentBox->SetActive(!isLocked);
    _lockedPreview->SetActive(isLocked);
    ToggleTabs(!isLocked);
    if (isLocked)
        return;
    // Set without notifying, because the tab has already changed; a notification would send it
    // round again as if the player had tapped.
    _tabToggles.at(static_cast<size_t>(tab))->SetIsOnWithoutNotify(true);
    _pageSlider->Flip(static_cast<int>(tab));
}

void CollectionsMenuView::ToggleTabs(bool enabled)
{
    _navigationBar->SetInteractable(enabled);
    _navigationBar->SetAlpha(enabled ? 1 : _navigationBarDisabledAlpha);
    // The group has to allow an empty selection before the toggles are cleared below, or it could
    // insist on keeping one of them on.
    _tabGroup->SetAllowSwitchOff(!enabled);
    if (!enabled)
        for (const auto& toggle : _tabToggles)
            toggle->SetIsOnWithoutNotify(false);
}

void CollectionsMenuView::SetOpenedCollectionProfile(std::shared_ptr<CollectionProfile> collection)
{
    // The collection's card grows out of a cell in the current tab's container, and a locked page
    // has no such container. Null passes through as the request to close.
    if (_currentTab != Tab::Locked)
        _details->Toggle(collection, &CollectionsOf(_currentTab));
}

// The cells are refreshed once the cards have been shown, so that new garments do not appear in
// them ahead of the reveal. Positions without a cell are skipped.
void CollectionsMenuView::OnCardsAnimationFinished()
{
    const CellContainer& collections = CollectionsOf(_currentTab);
    for (int index = 0; index < collections.Count(); ++index)
        if (auto* cell = collections.GetCellAt<CollectionCell>(index))
            cell->RefreshCell();
}

} // namespace Quorvel::Game
