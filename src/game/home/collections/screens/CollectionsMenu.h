/*
 * Declares the page's state, the current tab and the opened collection, together with the handlers
 * that change it. The view reads both through bound properties, so changes should go through their
 * setters rather than straight to the fields.
 */
#pragma once

#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

class CollectionLookData;
class CollectionProfile;
class CollectionsMenuView;

/// The collections page: a tab for each set, with its pack and its collections, or a preview while it is locked.
class CollectionsMenu final : public BaseMenuPage
{
public:
    // From Starlet on, the values are used as indices into the view's lists for each tab and as
    // offsets from the first set's id, so their order must match both. Locked lies outside that
    // range and must not be used as an index.
    enum class Tab
    {
        Locked = -1,
        Starlet,
        Diva,
        Icon
    };

    static void Describe(Type<CollectionsMenu>& type);

    CollectionsMenu() { _currentTab = Tab::Locked; }

    QUORVEL_PROPERTY(Tab, CurrentTab, _currentTab);
    QUORVEL_PROPERTY(std::shared_ptr<CollectionProfile>, OpenedCollectionProfile, _openedCollection);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }
    std::string CurrentSubpageName() const override;

    /// Opens its details; null closes them.
    void CollectionSelected(const std::shared_ptr<CollectionProfile>& collection);

private:
    void OnViewLoaded() override;
    void OnClose() override;

    CollectionsMenuView& PageView() const;
    void SetupTab(Tab tab);
    void TabActivated(Tab tab);
    void RegisterGachaCoinCell();
    // Serves as the HUD's back action while a collection is open.
    void ResetOpenCollection() { SetOpenedCollectionProfile(nullptr); }
    void CollectionLookSelected(const std::shared_ptr<CollectionLookData>& look);
    void OpenCollectionDetailHelp();
};
QUORVEL_ENUM(CollectionsMenu::Tab, Locked, Starlet, Diva, Icon)

} // namespace Quorvel::Game
