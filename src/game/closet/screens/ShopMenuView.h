/*
 * Declares the closet page's view as a set of private setters, click handlers and signals that are
 * reached from outside by the names given in Describe. Little is public, because the page is
 * driven by bindings rather than by direct calls. Except for _systems, the data members are widget
 * handles and signals, so the view keeps no copy of the values it shows; what must be remembered
 * is kept by the tabs and widgets.
 */
#pragma once

#include "game/closet/screens/ShopMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
// Declarations are enough here, as these types appear only behind handles. Code that calls into
// them needs their full headers.
class Graphic;
class Texture;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class BaseProgressBar;
class DarkLightThemeSwitcher;
class LoadingSpinner;
class QuorBaseToggle;
class ShopBaseTabView;
class ShopClothesCategoriesTabView;
class ShopClothesTabView;
class ShopFiltersTab;
class ShopReviewTabView;

/// The closet page's view: the character with the challenge around her, and four tabs beside her.
class ShopMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<ShopMenuView>& type);

    /// What the scene's camera is to film the character into.
    const std::shared_ptr<Texture>& CharacterRender() const;
    // The spinner is lent to the caller, who gets a plain pointer to the view's own widget.
    LoadingSpinner* Spinner() const;
    // The signals are private, so this is how code outside the class reports that the clothes
    // cells were updated.
    void ClothesCellListUpdated() { OnClothesCellListUpdatedTriggered(); }

private:
    // Runs ahead of the setters below and prepares the tabs they pass their values to.
    void OnBeforeInitialValuesPulled() override;
    /// In the order of ShopTab.
    std::array<ShopBaseTabView*, 4> Tabs() const;

    // The setters from here to SetRewards are the receiving ends of the bindings. Those that take
    // an optional or a pointer must cope with an empty value, and they differ: some keep what is
    // shown, others hide a section.
    void SetCurrentTab(ShopTab tab);
    void SetChallengeName(const std::string& name) { SetLabel(_challengeNameLabel, name); }
    void SetDescriptionLabel(const std::string& text) { SetLabel(_descriptionLabel, text); }
    void SetMainButtonText(const std::optional<std::string>& text);
    void SetIsBackgroundDark(bool isDark);
    void SetPrimaryTags(const ShopMenu::Strings& tags);
    void SetRequirements(const ShopMenu::RequirementStates& requirements);
    void SetShowBonusScores(ShopMenu::ShownBonuses shown);
    void SetRecommendedBonusScore(ShopMenu::BonusScore score);
    void SetUnwornBonusScore(ShopMenu::BonusScore score);
    void SetCanBeTucked(bool canBeTucked);
    void SetIsTucked(bool isTucked);
    void SetClothesCategories(const ShopMenu::Strings& categories);
    void SetStyleCategories(const ShopMenu::Strings& categories);
    void SetCurrentCategoryTitle(const std::string& title);
    void SetCurrentClothesSection(ShopMenu::ClothesTabSection section);
    void SetFilteredClothesList(const ShopMenu::CellList& items);
    void SetCurrentLook(const std::shared_ptr<PlayerLook>& look);
    void SetHairColors(const ShopMenu::HairColorList& colors);
    void SetFilteringAvailable(bool isAvailable);
    void SetFilters(const std::shared_ptr<ShopFilters>& filters);
    void SetActiveFiltersCount(int count);
    void SetActiveFilterCountByType(const ShopMenu::FilterCounts& counts);
    void SetWornClothesList(const ShopMenu::CellList& items);
    void SetUnboughtClothes(const ClothesList& clothes);
    void SetAreBaseRequirementsMet(bool areMet);
    void SetSubmitCost(const std::optional<ShopMenu::EntryCost>& cost);
    void SetCollectionsUnlocked(bool areUnlocked);
    void SetApplyRewards(const std::optional<ResourceCollection>& rewards);
    void SetRewards(const std::optional<ShopMenu::RunwayRewards>& rewards);

    void OnCategoryBackButtonClicked();
    void OnFilterBackAndApplyButtonClicked();
    void OnFilterResetClicked();
    void SwitchToFiltersTab();
    // These two only report which section was clicked. The toggles are brought in line when
    // SetCurrentClothesSection receives the new section.
    void OnClothesShopTabButtonClicked() { OnClothesTabTriggered(ShopMenu::ClothesTabSection::Shop); }
    void OnClothesOwnedTabButtonClicked() { OnClothesTabTriggered(ShopMenu::ClothesTabSection::Owned); }
    // Carries no state: the listener decides whether the item is now tucked, and SetIsTucked then
    // changes the label.
    void OnTuckToggledClicked() { OnTuckToggledTriggered(); }
    void OnHelpButtonClicked() { OnOpenHelpTriggered(); }
    void OnReviewClicked() { OnEnterReviewTriggered(); }
    void OnReviewBackButtonClicked() { OnCancelReviewTriggered(); }
    void OnReviewFinishedClicked() { OnReviewFinishedTriggered(); }
    // The index is passed on unchanged and unchecked, so its range is a matter between the button
    // and the listener.
    void OnRequirementButtonClicked(int index) { OnRequirementButtonClickedTriggered(index); }

    // These four are listed by Tabs() in the order of ShopTab; the order of the declarations here
    // has no effect.
    Handle<ShopClothesCategoriesTabView> _clothesCategoryTabRoot;
    Handle<ShopClothesTabView> _clothesTabRoot;
    Handle<ShopFiltersTab> _filtersTabRoot;
    Handle<ShopReviewTabView> _reviewTabRoot;
    // Touchable only while tabs are animating, so that a click cannot land on a tab in motion.
    Handle<Graphic> _touchBlockTabOverlay;
    Handle<Label> _menuHeader;
    Handle<Label> _challengeNameLabel;
    Handle<Label> _descriptionLabel;
    Handle<Label> _mainButtonLabel;
    Handle<Node> _tagsContainer;
    // Shown until the filters tab has been visited once; the preference FiltersShopSeen remembers
    // it between sessions.
    Handle<Node> _filtersNewIndicator;
    Handle<QuorBaseToggle> _clothesSectionShopButton;
    Handle<QuorBaseToggle> _clothesSectionOwnedButton;
    Handle<Node> _bonusScoresRoot;
    Handle<BaseProgressBar> _unwornProgressBar;
    Handle<Label> _unwornLabel;
    // The node to show or hide for the recommended bonus, whereas _recommendedProgressBar is the
    // bar whose fill is set.
    Handle<Node> _recommendedBonusBar;
    Handle<BaseProgressBar> _recommendedProgressBar;
    Handle<Label> _recommendedLabel;
    Handle<DarkLightThemeSwitcher> _themeSwitcher;
    Handle<Node> _tuckButton;
    Handle<Label> _tuckButtonLabel;
    Handle<LoadingSpinner> _loadingSpinner;
    Handle<TextureImage> _characterRender;
    // Null until the "Gsp" binding sets it. SetRewards dereferences it when there are rewards to
    // show.
    GameSystemProvider* _systems = nullptr;

    // The signals are the view's only way to report clicks. Handlers with local work to do raise
    // them after it, except SwitchToFiltersTab, which asks for the tab change first.
    Signal<> OnClothesCellListUpdatedTriggered;
    Signal<ShopTab> OnShopTabChangedTriggered;
    Signal<ShopMenu::ClothesTabSection> OnClothesTabTriggered;
    Signal<> OnTuckToggledTriggered;
    Signal<> OnOpenHelpTriggered;
    Signal<> OnCancelReviewTriggered;
    Signal<> OnEnterReviewTriggered;
    Signal<> OnReviewFinishedTriggered;
    Signal<> OnCategoryBackTriggered;
    Signal<> OnDiscardFiltersTriggered;
    Signal<> OnApplyFiltersTriggered;
    Signal<> OnFilterIconClickedTriggered;
    Signal<int> OnRequirementButtonClickedTriggered;
};

} // namespace Quorvel::Game
