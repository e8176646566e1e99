/*
 * Declares the menu that opens a pack and the view it is shown in. The view turns clicks into a
 * signal and switches the tap overlay, while the menu holds the pack and decides when to close.
 * Setup has to run before the view loads, because the pack is initialised from what it stored.
 */
#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class GachaCell;
class GachaPackController;

/// Presents the opening of a pack whose rewards the player already has.
class GachaPackPopUp final : public BaseGameMenu
{
public:
    static void Describe(Type<GachaPackPopUp>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Instant; }
    bool IsUnique() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    void Setup(GachaCell& cell, int gachaId, std::vector<ResourceCollection> rewards);

private:
    void OnViewLoaded() override;
    void OnClose() override;
    void OnPackLoaded(GachaPackController* pack);
    /// The tier on an item's card: from 1, or 0 for none.
    int GetCollectionType(int clothesId) const;
    void CollectButton();

    Handle<GachaCell> _cell;
    // Null until the pack has loaded, which is after the view has.
    Handle<GachaPackController> _pack;
    int _gachaId = 0;
    std::vector<ResourceCollection> _rewards;
};

class GachaPackPopUpView final : public BaseMenuView
{
public:
    static void Describe(Type<GachaPackPopUpView>& type);

    Node& Stage() const { return *_stage; }
    // Driven by the pack's own signal, so the overlay follows whether the pack is waiting to be
    // opened.
    void SetTapOverlayActive(bool active) { _tapOverlay->SetActive(active); }

    Signal<> OnCollectButtonTriggered;

private:
    void OnCollectClicked() { OnCollectButtonTriggered(); }

    Handle<Node> _stage;
    Handle<Node> _tapOverlay;
};

} // namespace Quorvel::Game
