/*
 * Declares the page that owns the list of top outfits and the view that lays it out. The two share
 * the list and the starting panel by property name: the page sets them and the view is bound to
 * them.
 */
#pragma once

#include "game/home/social/records/CommunityTopOutfitData.h"
#include "ui/menus/BaseMenuPage.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class ScrollSnapContainer;
class SocialTopLookCell;

/// The social tab: the outfits that topped the latest runway challenges, one to a panel.
class SocialMenu final : public BaseMenuPage
{
public:
    static void Describe(Type<SocialMenu>& type);

    // Chooses the panel to open on. The value may exceed the list, since both classes clamp it
    // once the outfits are known.
    void Setup(int startingPanel) { SetStartingPanel(startingPanel); }

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::Both; }

    /// Each has both its looks, and a challenge that this game knows.
    QUORVEL_PROPERTY(TopOutfits, CommunityData, _communityData);
    QUORVEL_PROPERTY(int, StartingPanel, _startingPanel);

private:
    void OnInitialized() override;
    void OnCommunityDataLoaded(const TopOutfits& outfits);
    // Ignores an index outside the current list, including any index while the list is empty.
    void SendOutfitShownEvent(int index);
};

class SocialMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<SocialMenuView>& type);

private:
    void OnBeforeInitialValuesPulled() override;
    void SetupCommunityDataCells(const TopOutfits& outfits);
    void OnCellAdded(SocialTopLookCell& cell, const std::shared_ptr<CommunityTopOutfitData>& data, int index);
    void OnSelectionChanged();

    Handle<ScrollSnapContainer> _container;
    Handle<Node> _cellTemplate;
    Handle<Node> _toggleTemplate;
    Handle<Node> _emptyNotice;
    int _startingPanel = 0;
    // Carries the index of the selected panel. Every cell listens to it to load its pictures when
    // the selection comes near.
    Signal<int> OnSendOutfitShownEventTriggered;
};

} // namespace Quorvel::Game
