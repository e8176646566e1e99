/*
 * Builds the closet's item list: a category or a requirement sets the full list, the filters and
 * the shop's rules thin it out, the mode drops what does not suit it, and the rest is sorted and
 * wrapped in cells. LoadClothesItemList runs that whole path from stored state, so the category,
 * the full list and the filters must be set before it is called. The filter methods change the
 * shared record, publish new counts and load the list again. The comparers at the end are written
 * for a mode to choose from and return negative, zero or positive.
 */
#include "game/closet/screens/ShopMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/utility/CollectionUtility.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/records/ClothesItemCellData.h"
#include "game/closet/records/ClothesSelectionManager.h"
#include "game/closet/records/FilterEvents.h"
#include "game/closet/screens/ShopMenuMode.h"

namespace Quorvel::Game {

namespace {

bool Has(const std::vector<std::string>& list, const std::string& text)
{
    return std::ranges::find(list, text) != list.end();
}

// Gives -1, 0 or 1 using nothing but the less-than operator, so it works for numbers, bools and
// iterators alike: for 2 and 5 it is 0 - 1 = -1. The fixed size of the result is what lets the
// comparers below weight it by 10 and 100.
template <class T>
int Compare(const T& a, const T& b)
{
    return (b < a) - (a < b);
}

} // namespace

void ShopMenu::ShopCategorySelected(const std::string& category, bool isSelected, bool resetFiltersOnCategoryBack,
                                    ClothesTabSection section)
{
    _resetFiltersOnCategoryBack = resetFiltersOnCategoryBack;
    // A category being deselected, or one reported while the filters tab is current, must not
    // replace the filters or the list.
    if (_currentTab == ShopTab::Filters || !isSelected)
        return;

    const ParametersData& parameters = GetParametersData();
    // Hair styles and make-up are given an empty list in place of the clothes filters.
    const bool isClothing =
        category != ProfileUtility::CATEGORY_HAIRSTYLE && category != ProfileUtility::CATEGORY_MAKEUP;
    SetCurrentTab(ShopTab::Clothes);
    ShowCategoryTitle(category);
    SetFilteringAvailable(!Has(parameters.UnfilterableShopCategories, category));
    SetFilters(std::make_shared<ShopFilters>(
        ParametersUtility::GetShopClothesFiltersForCategory(parameters, category),
        ParametersUtility::GetShopSubcategoriesForCategory(parameters, category), _primaryTags, Strings(), Strings(),
        isClothing ? parameters.ClothesShopFilters : std::vector<FilterElementData>(), false, false, isClothing));
    CountFilters();
    // The category and the full list are stored before ClothesTab, because the loading it starts
    // reads both.
    _currentShopCategory = category;
    SetFullList(ProfileUtility::GetAllClothesInShopCategory(Profiles(), parameters, category));
    ClothesTab(section);
}

void ShopMenu::RequirementSelected()
{
    // Makes CategoryBack discard the filters, which were meant for the requirement and not for
    // browsing. They are kept as they are here, unlike in ShopCategorySelected, which makes a new
    // record.
    _resetFiltersOnCategoryBack = true;
    // Left over from hair or make-up, the category would hide every garment that is for sale.
    _currentShopCategory.clear();
    SetCurrentTab(ShopTab::Clothes);
    SetFilteringAvailable(false);
    SetFullList(ProfileUtility::GetAllClothes(Profiles()));
    ClothesTab(ClothesTabSection::Shop);
}

// The ownership filter is written before loading, since Candidates filters with it. The section
// and the filter have to change together, or the list would not match the bar.
void ShopMenu::ClothesTab(ClothesTabSection section)
{
    SetCurrentClothesSection(section);
    _filters->SetIsOwned(section == ClothesTabSection::Owned);
    LoadClothesItemList();
}

void ShopMenu::CategoryBack()
{
    SetCurrentTab(ShopTab::Categories);
    SetCurrentClothesSection(ClothesTabSection::Shop);
    // When the player is to keep her filters, the record and the published counts both stay
    // untouched.
    if (_resetFiltersOnCategoryBack) {
        _filters->DiscardAll();
        CountFilters();
    }
}

// An empty category clears the title without a lookup; "hair" would look up "Shop.Category.hair".
void ShopMenu::ShowCategoryTitle(const std::string& category)
{
    SetCurrentCategoryTitle(
        category.empty() ? category
                         : StringUtility::Capitalize(Localization()->GetStringForKey("Shop.Category." + category)));
}

void ShopMenu::SetFullList(ClothesList clothes)
{
    // The copy for the selection manager is made first, as the move on the next line empties the
    // argument.
    _shopSelectionManager->FullList = clothes;
    _fullClothesList = std::move(clothes);
}

// The view answers each new list by asking for the selection again.
void ShopMenu::LoadClothesItemList()
{
    ClothesList clothes = Candidates();
    std::erase_if(clothes, [this](const Clothes& item) { return !SuitsMode(*item); });
    SortClothes(clothes);

    CellList cells;
    cells.reserve(clothes.size());
    for (const Clothes& item : clothes) {
        cells.push_back(CellFor(item, _shopSelectionManager));
        // Without a mode nothing is seasonal.
        cells.back()->IsSeasonal = _mode && _mode->IsClothesItemSeasonal(*item);
    }
    SetFilteredClothesList(std::move(cells));
}

// Picks from the full list by one of three rules. Style categories keep what is owned or is the
// reward of some level, filtered or not. Otherwise active filters have the last word, and
// ownership and HideInShop are not looked at again. With no filters, the plain shop drops garments
// already owned and those hidden from the shop.
ClothesList ShopMenu::Candidates() const
{
    const ParametersData& parameters = GetParametersData();
    const InventoryState& inventory = Systems().GetGameState().Inventory();
    const bool isStyle = Has(parameters.StyleShopCategories, _currentShopCategory);
    const bool isFiltered = _filters->HasActiveFilters();

    ClothesList clothes = isFiltered
                              ? ProfileUtility::Filter(_fullClothesList, parameters, inventory, *_filters, isStyle)
                              : _fullClothesList;
    std::erase_if(clothes, [&](const Clothes& item) {
        const bool isOwned = inventory.IsClothItemOwned(item->ProfileId);
        if (isStyle)
            return !isOwned && !_clothesUnlockLevels.contains(item->ProfileId);
        if (isFiltered)
            return false;
        // Body parts stay although they are owned, but HideInShop still applies to them unless the
        // parameters say to ignore it.
        return (isOwned && !ProfileUtility::IsBodyPart(*item)) || (item->HideInShop && !parameters.IgnoreHideInShop);
    });
    return clothes;
}

// Starts from the styles the menu or the parameters allow. A duel narrows that to items with a
// positive tag fitness, the closet leaves it alone, and other modes widen it to styles whose name
// contains the recommended one. Owned items and body parts pass whatever the result: in a duel, a
// garment with fitness 0 is dropped unless the player has it.
bool ShopMenu::SuitsMode(const ClothesProfile& item) const
{
    const ParametersData& parameters = GetParametersData();
    bool suits = Has(_clothesStyles, item.Style) || Has(parameters.DisplayableClothesStyles, item.Style) ||
                 item.Style == parameters.RecommendedStyle;
    const ShopMode mode = CurrentMode();
    if (mode == ShopMode::Duel)
        suits = suits && item.TagFitnessFor(_primaryTags) > 0;
    else if (mode != ShopMode::Closet)
        suits = suits || item.Style.find(parameters.RecommendedStyle) != std::string::npos;
    return suits || IsOwnedOrBodyPart(item);
}

bool ShopMenu::IsOwnedOrBodyPart(const ClothesProfile& item) const
{
    return Systems().GetGameState().Inventory().IsClothItemOwned(item.ProfileId) || ProfileUtility::IsBodyPart(item);
}

// The selection passed in decides which one the cell follows: the shop list uses the shop's and
// the review uses its own, so the two lists do not share a buy offer.
std::shared_ptr<ClothesItemCellData> ShopMenu::CellFor(const Clothes& item,
                                                       const std::shared_ptr<ClothesSelectionManager>& selection) const
{
    return std::make_shared<ClothesItemCellData>(
        ClothesItemCellData{.Profile = item,
                            .SelectionManager = selection,
                            .PrimaryTagRequirements = _primaryTags,
                            .IsRecommended = Systems().GetInventory().IsClothesStyleRecommended(item->Style),
                            .RecommendedPriceMultiplier = GetParametersData().RecommendedStylePriceMultiplier});
}

void ShopMenu::SortClothes(ClothesList& clothes) const
{
    const ParametersData& parameters = GetParametersData();
    // Without a mode there is no comparer to ask, so ids order everything, body parts included.
    if (parameters.SortClothesById || !_mode) {
        std::ranges::sort(clothes, {}, &ClothesProfile::ProfileId);
        return;
    }

    // Body parts and garments have orders of their own, which do not make one order when mixed.
    const auto garments = std::partition(clothes.begin(), clothes.end(),
                                         [](const Clothes& item) { return ProfileUtility::IsBodyPart(*item); });
    // Garments go by unlock level first and then by id, so a garment with level 0 and id 50 comes
    // before one with level 3 and id 10. When the parameter is off the level is 0 throughout and
    // ids alone decide.
    std::ranges::sort(clothes.begin(), garments, {}, [&](const Clothes& item) {
        return std::pair(parameters.SortClothesUnlockedFirst ? UnlockLevelFor(item->ProfileId) : 0, item->ProfileId);
    });
    std::stable_sort(garments, clothes.end(),
                     [this](const Clothes& a, const Clothes& b) { return _mode->SortComparer(*a, *b) < 0; });
}

// 0 means no lock: either the parameters switch locks off or no level rewards the item.
int ShopMenu::UnlockLevelFor(int id) const
{
    const auto found = _clothesUnlockLevels.find(id);
    return GetParametersData().IgnoreClothesLevelLock || found == _clothesUnlockLevels.end() ? 0 : found->second;
}

int ShopMenu::SortClothesByProfileId(const ClothesProfile& a, const ClothesProfile& b)
{
    return Compare(a.ProfileId, b.ProfileId);
}

// Higher fitness comes first, and ids settle ties. The weight of 10 outweighs the id's 1: if a has
// fitness 3 and id 9, and b has fitness 1 and id 4, the result is 1 - 10 = -9 and a goes first.
int ShopMenu::SortClothesByTagFitness(const ClothesProfile& a, const ClothesProfile& b) const
{
    return SortClothesByProfileId(a, b) - 10 * Compare(a.TagFitnessFor(_primaryTags), b.TagFitnessFor(_primaryTags));
}

// Recommended styles come first, then the order of _clothesStyles, then ids. A style not in that
// list compares as its end and so falls behind the listed ones. The weights cannot overrun each
// other, since 10 + 1 is less than 100: a recommended item with a later style and a higher id
// still gets 1 + 10 - 100 = -89.
int ShopMenu::SortClothesByRecommendedAndPrioritizedStyles(const ClothesProfile& a, const ClothesProfile& b) const
{
    const InventoryController& inventory = Systems().GetInventory();
    return SortClothesByProfileId(a, b) +
           10 * Compare(std::ranges::find(_clothesStyles, a.Style), std::ranges::find(_clothesStyles, b.Style)) -
           100 * Compare(inventory.IsClothesStyleRecommended(a.Style), inventory.IsClothesStyleRecommended(b.Style));
}

// The counts are published properties and do not follow the record by themselves, so this has to
// run after the record changes if the view is to show it.
void ShopMenu::CountFilters()
{
    SetActiveFiltersCount(_filters->GetActiveFiltersCount());
    SetActiveFilterCountByType(_filters->GetActiveFilterCountMap());
}

void ShopMenu::RefreshFilters()
{
    _resetFiltersOnCategoryBack = true;
    SetCurrentTab(ShopTab::Clothes);
    // Without a category in the filters, the title stays as it was.
    if (_filters->CategoriesSet())
        ShowCategoryTitle(*_filters->Categories()->begin());
    CountFilters();
    LoadClothesItemList();
}

void ShopMenu::ApplyFilters()
{
    // Refreshing comes first because the event reports the size of the newly filtered list.
    RefreshFilters();
    PayloadMap analytics = AnalyticsUtility::GetFiltersData(_currentShopCategory, Systems());
    analytics["items"] = AnalyticsUtility::ParseFiltersToString(*_filters, _currentShopCategory);
    analytics["number"] = std::to_string(_filteredClothesList.size());
    EventQueue::CallEvent(FilterApplied(std::move(analytics), this));
}

void ShopMenu::DiscardFilters()
{
    _filters->Discard();
    RefreshFilters();
    EventQueue::CallEvent(FilterReset(AnalyticsUtility::GetFiltersData(_currentShopCategory, Systems()), this));
}

void ShopMenu::FilterIconClicked()
{
    // Qualified because inside the class the plain name means this method, not the event.
    EventQueue::CallEvent(
        Game::FilterIconClicked(AnalyticsUtility::GetFiltersData(_currentShopCategory, Systems()), this));
}

// At most one tag is active, as the old one is cleared before the new one is added. Turning a tag
// off just clears. The list is not reloaded here.
void ShopMenu::ToggleTagFilter(const std::string& tag, bool isOn)
{
    _filters->Tags()->Clear();
    if (isOn)
        _filters->Tags()->Add(tag);
}

} // namespace Quorvel::Game
