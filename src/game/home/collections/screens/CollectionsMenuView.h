#pragma once

#include "game/home/collections/screens/CollectionsMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class CellContainer;
class CollectionDetailsScreen;
class ExpandableCellController;
class GachaCell;
class GachaProfile;
class PageSlider;
class QuorToggle;
class QuorToggleGroup;

/// The three sets side by side on a slider, and the details that grow out of a collection's cell.
class CollectionsMenuView final : public BaseMenuView
{
public:
    using Tab = CollectionsMenu::Tab;

    static void Describe(Type<CollectionsMenuView>& type);

    /// Without a gacha the tab sells no pack.
    void ShowSet(Tab tab, const std::vector<std::shared_ptr<CollectionProfile>>& collections,
                 const std::shared_ptr<GachaProfile>& gacha);
    /// For the locked preview; 0 when no level is asked for.
    void SetUnlockLevel(int level);
    GachaCell& GachaCellOf(Tab tab) const;
    CollectionDetailsScreen& Details() const;
    void OnCardsAnimationFinished();

    Signal<Tab> OnTabActivatedTriggered;

private:
    void OnBeforeInitialValuesPulled() override;
    void SetCurrentTab(Tab tab);
    void SetOpenedCollectionProfile(std::shared_ptr<CollectionProfile> collection);
    void ToggleTabs(bool enabled);
    void OnTabToggled(Tab tab) { OnTabActivatedTriggered(tab); }
    CellContainer& CollectionsOf(Tab tab) const;

    Handle<QuorToggleGroup> _tabGroup;
    Handle<CanvasGroup> _navigationBar;
    float _navigationBarDisabledAlpha = 0.2f;
    /// These three by tab.
    std::vector<Handle<QuorToggle>> _tabToggles;
    std::vector<Handle<GachaCell>> _gachaCells;
    std::vector<Handle<CellContainer>> _containers;
    Handle<Node> _lockedPreview;
    Handle<Label> _unlockLabel;
    Handle<Node> _contentBox;
    Handle<PageSlider> _pageSlider;
    Handle<ExpandableCellController> _details;
    Handle<Node> _touchBlocker;
    Tab _currentTab = Tab::Locked;
};

} // namespace Quorvel::Game
