/*
 * Splits a dressing visit between a page and a mode: the page keeps the tabs, item lists, filters
 * and selections, while the mode supplies texts, costs, scores and what submitting does. The two
 * meet in the properties, which the mode writes through the setters, and the mode reaches back to
 * the page through a handle of its own. The layer and the character arrive after the page exists,
 * so Layer and WornLook have to be tested for null until then. The filters are one shared object
 * that gets changed in place, so whoever changes them must also have the page refresh its list.
 */
#pragma once

#include "core/containers/OrderedDictionary.h"
#include "data/profiles/ClothesProfile.h"
#include "data/progression/ChallengeRequirement.h"
#include "game/closet/records/ShopFilters.h"
#include "game/home/GameMenuUtility.h"
#include "ui/menus/BaseMenuPage.h"

#include <unordered_map>

namespace Quorvel::Game {

// Names are enough here, because the class holds these types only through pointers, handles and
// references. Code that looks inside one has to include its header.
class CharacterClothingController;
class ClothesSelectionManager;
class DefaultLayerController;
class HairColorProfile;
class PlayerLook;
struct ClothesItemCellData;
struct MenuStackClear;

/// The closet page, where the player dresses her character, shops, and reviews the outfit. What the outfit is for is
/// up to its mode: `Menus().OpenPage<ShopMenu>()->SetMode<ShopMenu::ClosetMode>()`.
class ShopMenu final : public BaseMenuPage, public IMenuPhasePage
{
public:
    // Nested classes may use the page's private members, and ChallengeMode relies on that when it
    // calls RefreshFilters. ChallengeMode itself can't be given to SetMode, since it still has
    // pure virtual functions; only a mode derived from it can.
    class ShopMenuMode;
    class ClosetMode;
    class ChallengeMode;
    class DuelMode;
    class VotingMode;

    // The back button of Filters leads to Clothes, while cancelling a Review leads to whichever
    // tab was recorded before it.
    enum class ShopTab
    {
        Categories,
        Clothes,
        Filters,
        Review
    };

    // When a requirement names one particular item, the mode picks Owned if the inventory has it
    // and Shop if not.
    enum class ClothesTabSection
    {
        Shop,
        Owned
    };

    // The numeric values count: CurrentPhase adds 1 to them, so Duel (0) becomes phase 1 and
    // Closet (3) becomes phase 4. An enumerator inserted in the middle shifts the phase of those
    // after it.
    enum class ShopMode
    {
        Duel,
        MiniVoting,
        Voting,
        Closet
    };

    struct BonusScore
    {
        double Score = 0;
        double MaxScore = 0;

        /// 0 without a maximum. It may exceed 1.
        double Progress() const;
        // Compares the doubles exactly, with no tolerance: a Score summed from 0.1 and 0.2 differs
        // from one set to 0.3.
        bool operator==(const BonusScore&) const = default;
    };

    // The answer of a mode's UpdateLookBonusScore. Both flags start false, so a mode that doesn't
    // override it shows neither bonus.
    struct ShownBonuses
    {
        bool Panel = false;
        bool Recommended = false;

        bool operator==(const ShownBonuses&) const = default;
    };

    struct EntryCost
    {
        // Not owned, so the resource has to outlive the cost. It is null in a default-constructed
        // cost.
        const GameResource* Resource = nullptr;
        int Amount = 0;
    };

    // Holds its own copy of the requirement, so an entry stays valid when the list it was made
    // from goes away.
    struct RequirementState
    {
        ChallengeRequirement Requirement;
        bool IsMet = false;
    };

    using Strings = std::vector<std::string>;
    using Clothes = std::shared_ptr<ClothesProfile>;
    using CellList = std::vector<std::shared_ptr<ClothesItemCellData>>;
    using HairColorList = std::vector<std::shared_ptr<HairColorProfile>>;
    using RequirementList = ChallengeRequirement::List;
    using RequirementStates = std::vector<RequirementState>;
    using FilterCounts = OrderedDictionary<ShopFilters::FilterType, int>;
    using RunwayRewards = OrderedDictionary<int, float>;

    static void Describe(Type<ShopMenu>& type);

    ShopMenu();

    /// A page whose view opens without a mode gets the closet mode. A mode that is replaced gets no OnClose.
    template <class TMode>
    void SetMode()
    {
        // Default-constructs the mode and passes it to the overload below. A mode whose
        // constructor takes arguments has to be created by the caller and handed to that overload
        // directly.
        SetMode(std::make_shared<TMode>());
    }
    void SetMode(std::shared_ptr<ShopMenuMode> mode);
    ShopMode CurrentMode() const;
    /// -1 outside a challenge.
    int ChallengeId() const override;
    /// The closet's phases follow the home page's, in the order of the modes.
    MenuPhase CurrentPhase() const override { return static_cast<MenuPhase>(static_cast<int>(CurrentMode()) + 1); }

    bool IsUnique() const override { return true; }
    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool AllowQueuedPopups() const override { return false; }
    std::string CurrentSubpageName() const override;
    StateInfo AdditionalStateInfo() const override;

    /// Null until the scene has it.
    DefaultLayerController* Layer() const;
    /// What the character wears now; null until she has loaded. A closing page still knows her last look.
    std::shared_ptr<PlayerLook> WornLook() const;

    // A mode that wants filters has to call this first and add them afterwards. ChallengeMode
    // passes true for both flags.
    void ShopCategorySelected(const std::string& category, bool isSelected, bool resetFiltersOnCategoryBack,
                              ClothesTabSection section);
    /// Lists the clothes of every category that pass the present filters.
    void RequirementSelected();
    /// Pairs a challenge's requirements with whether they are among the satisfied ones.
    static RequirementStates CreateRequirements(const RequirementList& all, const RequirementList& satisfied);
    // Order matters to ReturnToFilteredShop, which leads the player to the first entry and ignores
    // the rest.
    RequirementList MissingItems() const;
    /// All or none. The list is a copy, since bought items leave UnboughtClothes.
    bool BuyClothes(ClothesList items);

    // Three-way results, not less-than predicates: negative puts `a` first. A standard sort needs
    // `< 0` around them, because 1 and -1 would both convert to true and break its ordering rules.
    static int SortClothesByProfileId(const ClothesProfile& a, const ClothesProfile& b);
    int SortClothesByTagFitness(const ClothesProfile& a, const ClothesProfile& b) const;
    int SortClothesByRecommendedAndPrioritizedStyles(const ClothesProfile& a, const ClothesProfile& b) const;

    // Set by the mode
    QUORVEL_PROPERTY(std::string, ChallengeName, _challengeName);
    QUORVEL_PROPERTY(std::string, DescriptionLabel, _descriptionLabel);
    /// Without one, the button keeps the text of its file.
    QUORVEL_PROPERTY(std::optional<std::string>, MainButtonText, _mainButtonText);
    QUORVEL_PROPERTY(bool, IsBackgroundDark, _isBackgroundDark);
    QUORVEL_PROPERTY(Strings, PrimaryTags, _primaryTags);
    QUORVEL_PROPERTY(Strings, SecondaryTags, _secondaryTags);
    QUORVEL_PROPERTY(Strings, ClothesStyles, _clothesStyles);
    // OpenFilteredShop takes an index into this list, so the buttons and the list must keep the
    // same order.
    QUORVEL_PROPERTY(RequirementStates, Requirements, _requirements);
    // No cost is an empty optional, which is what ClosetMode sets, and not a cost with an Amount
    // of 0.
    QUORVEL_PROPERTY(std::optional<EntryCost>, SubmitCost, _submitCost);
    QUORVEL_PROPERTY(BonusScore, BaseBonusScore, _baseBonusScore);
    QUORVEL_PROPERTY(BonusScore, RecommendedBonusScore, _recommendedBonusScore);
    QUORVEL_PROPERTY(BonusScore, UnwornBonusScore, _unwornBonusScore);
    QUORVEL_PROPERTY(std::optional<ResourceCollection>, ApplyRewards, _applyRewards);
    QUORVEL_PROPERTY(std::optional<RunwayRewards>, Rewards, _rewards);

    // Kept by the page
    GameSystemProvider* Gsp() const { return &Systems(); }
    QUORVEL_PROPERTY(Strings, ClothesCategories, _clothesCategories);
    QUORVEL_PROPERTY(Strings, StyleCategories, _styleCategories);
    QUORVEL_PROPERTY(HairColorList, HairColors, _hairColors);
    QUORVEL_PROPERTY(bool, CollectionsUnlocked, _collectionsUnlocked);
    QUORVEL_PROPERTY(ShopTab, CurrentTab, _currentTab);
    QUORVEL_PROPERTY(ClothesTabSection, CurrentClothesSection, _currentClothesSection);
    QUORVEL_PROPERTY(std::string, CurrentCategoryTitle, _currentCategoryTitle);
    QUORVEL_PROPERTY(CellList, FilteredClothesList, _filteredClothesList);
    QUORVEL_PROPERTY(bool, FilteringAvailable, _filteringAvailable);
    // ChallengeMode adds to this object directly, without the setter, so assigning the property
    // can't be relied on to signal a change. RefreshFilters has to follow such additions.
    QUORVEL_PROPERTY(std::shared_ptr<ShopFilters>, Filters, _filters);
    QUORVEL_PROPERTY(int, ActiveFiltersCount, _activeFiltersCount);
    QUORVEL_PROPERTY(FilterCounts, ActiveFilterCountByType, _activeFilterCountByType);
    /// The look that the visit began with.
    QUORVEL_PROPERTY(std::shared_ptr<PlayerLook>, CurrentLook, _currentLook);
    QUORVEL_PROPERTY(bool, CanBeTucked, _canBeTucked);
    QUORVEL_PROPERTY(bool, IsTucked, _isTucked);
    QUORVEL_PROPERTY(CellList, WornClothesList, _wornClothesList);
    QUORVEL_PROPERTY(ClothesList, UnboughtClothes, _unboughtClothes);
    QUORVEL_PROPERTY(bool, AreBaseRequirementsMet, _areBaseRequirementsMet);
    QUORVEL_PROPERTY(ShownBonuses, ShowBonusScores, _showBonusScores);

private:
    void OnInitialized() override;
    void OnViewLoaded() override;
    void OnClose() override;
    void OnLayerLoaded(DefaultLayerController& layer);
    void ConnectLayerToView();
    void OnCharacterLoaded();
    CharacterClothingController* Character() const;
    void ShopTabChanged(ShopTab tab);
    void OpenHelp();

    // Dressing
    void ClothesItemCellSelected(const Clothes& item, bool isSelected);
    void UpdateLook(const Clothes& item, bool isSelected);
    void OnEverythingLoaded(CharacterClothingController& character);
    void TuckToggled();
    void ColorElementSelected(const std::shared_ptr<HairColorProfile>& color);
    void UpdateWornClothesList();
    void UpdateRequirements();
    void UpdateBonusScores();
    ClothesSelectionManager& SelectionManager() const;

    // The item list and its filters
    void ClothesTab(ClothesTabSection section);
    void CategoryBack();
    void SetFullList(ClothesList clothes);
    void LoadClothesItemList();
    ClothesList Candidates() const;
    bool SuitsMode(const ClothesProfile& item) const;
    void SortClothes(ClothesList& clothes) const;
    int UnlockLevelFor(int id) const;
    // Takes the selection manager as an argument because the page has two, one for the shop and
    // one for the review, and an item may appear in both.
    std::shared_ptr<ClothesItemCellData> CellFor(const Clothes& item,
                                                 const std::shared_ptr<ClothesSelectionManager>& selection) const;
    void ShowCategoryTitle(const std::string& category);
    void CountFilters();
    void RefreshFilters();
    void ApplyFilters();
    void DiscardFilters();
    void FilterIconClicked();
    // Sets the property directly, whereas CancelReview goes through ShopTabChanged. Work added to
    // ShopTabChanged therefore isn't triggered from here by this call itself.
    void FilterBackButton() { SetCurrentTab(ShopTab::Clothes); }
    void ToggleTagFilter(const std::string& tag, bool isOn);

    // Buying and the review
    void BuyClothesItem(const Clothes& item) { BuyClothes({item}); }
    void ResetUnworn(const Clothes& item);
    void SaveNotSubmittedLookInPrefs() const;
    bool IsOwnedOrBodyPart(const ClothesProfile& item) const;
    ClothesList WornClothes() const;
    void UpdateUnboughtClothes();
    void LoadClothesItemsForReview();
    void EnterReview();
    void CancelReview() { ShopTabChanged(_previousTab); }
    void ReviewFinished();
    void BuyAndSubmit();
    // Ignores the event's contents and tests nothing, so a call always submits. It must be
    // connected only while a submission is waiting for the popups to close.
    void OnPopupsClosed(const MenuStackClear&) { Submit(); }
    void Submit();
    void RequirementButtonClicked(int index);

    // Shared, so a local copy can keep the mode alive while one of its calls replaces it or leaves
    // the page.
    std::shared_ptr<ShopMenuMode> _mode;
    Handle<DefaultLayerController> _layer;
    // Lets WornLook answer after the character has gone. ChallengeMode::OnClose depends on that
    // when it stores an unsubmitted outfit.
    std::shared_ptr<PlayerLook> _lookAtClose;
    /// Empty while a requirement lists every category.
    std::string _currentShopCategory;
    ClothesList _fullClothesList;
    // From clothes id to unlock level. UnlockLevelFor is const, so it can't use operator[], which
    // would insert a 0 for an unknown id.
    std::unordered_map<int, int> _clothesUnlockLevels;
    // The pointers are const, so both managers have to be set in the constructor's initializer
    // list and can't be swapped later. Their contents can still change.
    const std::shared_ptr<ClothesSelectionManager> _shopSelectionManager;
    const std::shared_ptr<ClothesSelectionManager> _reviewSelectionManager;
    // CancelReview returns here, so it has to be recorded before Review becomes the current tab;
    // recorded later, cancelling would lead back to the review.
    ShopTab _previousTab = ShopTab::Categories;
    bool _resetFiltersOnCategoryBack = true;
};

using ShopTab = ShopMenu::ShopTab;
using ShopMode = ShopMenu::ShopMode;
// These lists repeat the enumerators declared in the class, so a change there has to be made here
// too. The aliases above give the nested enums the short names used here.
QUORVEL_ENUM(ShopTab, Categories, Clothes, Filters, Review)
QUORVEL_ENUM(ShopMode, Duel, MiniVoting, Voting, Closet)

} // namespace Quorvel::Game
