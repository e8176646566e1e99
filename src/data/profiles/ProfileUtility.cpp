/*
 * Answers questions about the content by combining ProfileManager, which finds profiles by id or
 * condition, with the player's inventory, the tunable parameters and the links between profiles.
 * The lists of clothes rest on one category test, and the shop narrows such a list through Filter.
 * Questions about where something belongs go to ProfileLinker, whose lookups fill an output
 * argument and report success. The functions keep no state of their own, so each answer reflects
 * the data passed in at that moment.
 */
#include "data/profiles/ProfileUtility.h"

#include "data/player/InventoryState.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/records/ShopFilterUtility.h"
#include "game/closet/records/ShopFilters.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/StatusProfile.h"
#include "game/voting/records/VotingRewardsData.h"
#include "game/voting/records/VotingTierProfile.h"

#include <unordered_set>

namespace Quorvel::Game::ProfileUtility {

namespace {

// Only the item's side is lowered: an item in "Hair" matches the name "hair", but a listed name
// "Hair" matches nothing. An empty list matches no item.
bool IsInCategory(const ClothesProfile& item, const std::vector<std::string>& categories)
{
    return std::ranges::count(categories, StringUtility::ToLower(item.Category)) > 0;
}

/// The items that match a chosen material, then those that match a colour, then a pattern.
ClothesList UniteDesignFilters(const ClothesList& items, const ShopFilters& filters)
{
    using namespace ShopFilterUtility;
    // Steps overlap, so `seen` keeps an item at its first place only. If the material step leaves
    // C and the colour step leaves A and C, the result is C, A.
    ClothesList united;
    std::unordered_set<int> seen;
    // The three functions must share one signature, or the type of this list cannot be deduced.
    // Each step starts from a fresh copy of the items, which is what makes the steps alternatives;
    // on a shared list they would narrow each other.
    for (const auto step : {&FilterMaterials, &FilterColourSets, &FilterPatterns}) {
        ClothesList matches = items;
        // A step that returns false adds nothing, whatever it left in its copy.
        if (!step(matches, filters))
            continue;
        for (const auto& item : matches)
            if (seen.insert(item->ProfileId).second)
                united.push_back(item);
    }
    return united;
}

} // namespace

bool IsBodyPart(const ClothesProfile& item)
{
    return item.Category == CATEGORY_MAKEUP || item.Category == CATEGORY_TAN || item.Category == CATEGORY_HAIRSTYLE;
}

ClothesList GetAllClothesInCategory(const ProfileManager& profiles, const std::vector<std::string>& categories)
{
    return profiles.GetProfiles<ClothesProfile>(
        [&](const ClothesProfile& item) { return IsInCategory(item, categories); });
}

// With no categories given, this returns all clothes profiles, as nothing is excluded.
ClothesList GetAllClothesExceptInCategory(const ProfileManager& profiles, const std::vector<std::string>& categories)
{
    return profiles.GetProfiles<ClothesProfile>(
        [&](const ClothesProfile& item) { return !IsInCategory(item, categories); });
}

ClothesList GetAllClothes(const ProfileManager& profiles)
{
    return GetAllClothesExceptInCategory(profiles, {CATEGORY_MAKEUP, CATEGORY_HAIRSTYLE, CATEGORY_TAN});
}

ClothesList GetAllHairstyles(const ProfileManager& profiles)
{
    return GetAllClothesInCategory(profiles, {CATEGORY_HAIRSTYLE});
}

ClothesList GetAllMakeup(const ProfileManager& profiles)
{
    return GetAllClothesInCategory(profiles, {CATEGORY_MAKEUP});
}

ClothesList GetAllTans(const ProfileManager& profiles)
{
    return GetAllClothesInCategory(profiles, {CATEGORY_TAN});
}

// The tag is compared exactly, letter case included.
ClothesList GetAllClothesWithTag(const ProfileManager& profiles, std::string_view tag)
{
    return profiles.GetProfiles<ClothesProfile>(
        [&](const ClothesProfile& item) { return std::ranges::count(item.PrimaryDuelTags, tag) > 0; });
}

// One shop category can stand for several item categories. If the mapping yields no names, the
// result is empty.
ClothesList GetAllClothesInShopCategory(const ProfileManager& profiles, const ParametersData& parameters,
                                        std::string_view shopCategory)
{
    return GetAllClothesInCategory(profiles, parameters.ShopCategoryMapping.GetOrDefault(shopCategory));
}

// Looks up the owned ids one by one, so an id that no longer names a clothes profile drops out
// silently, and the result can be shorter than the inventory.
ClothesList GetAllOwnedClothes(const ProfileManager& profiles, const InventoryState& inventory)
{
    return profiles.GetProfiles<ClothesProfile>(inventory.OwnedClothes());
}

// Starts from the inventory and not from the category, because that keeps the inventory's order;
// erase_if does not disturb it.
ClothesList GetAllOwnedClothesInCategory(const ProfileManager& profiles, const InventoryState& inventory,
                                         const ParametersData& parameters, std::string_view shopCategory)
{
    const std::vector<std::string> categories = parameters.ShopCategoryMapping.GetOrDefault(shopCategory);
    ClothesList items = GetAllOwnedClothes(profiles, inventory);
    std::erase_if(items, [&](const auto& item) { return !IsInCategory(*item, categories); });
    return items;
}

// The list is taken by value, so the caller's own list stays as it was while the steps narrow this
// copy one after another.
ClothesList Filter(ClothesList items, const ParametersData& parameters, const InventoryState& inventory,
                   const ShopFilters& filters, bool styleFilter)
{
    using namespace ShopFilterUtility;
    FilterOwned(items, parameters, inventory, filters, styleFilter);
    FilterUnworn(items, inventory, filters);
    FilterCategories(items, parameters, filters);
    FilterSubcategories(items, filters);
    FilterTags(items, filters);
    FilterItemIds(items, filters);
    // The design filters come last and work on the narrowed list, so whatever they unite has
    // already passed the other filters. The check matters: if no design step applied, the union
    // would be empty instead of the whole list.
    if (filters.DesignFiltersSet())
        return UniteDesignFilters(items, filters);
    return items;
}

ClothesList GetFilteredClothes(const ProfileManager& profiles, const ParametersData& parameters,
                               const InventoryState& inventory, const ShopFilters& filters,
                               std::string_view shopCategory)
{
    return Filter(GetAllClothesInShopCategory(profiles, parameters, shopCategory), parameters, inventory, filters,
                  false);
}

std::shared_ptr<StatusProfile> GetStarStatus(const ProfileManager& profiles)
{
    return profiles.GetProfile<StatusProfile>(STAR_STATUS_ID);
}

std::string GetStarStatusName(const ProfileManager& profiles, int level)
{
    const auto status = GetStarStatus(profiles);
    // An empty ladder must be caught here, since the upper bound below would become -1, which is
    // under the lower bound of 0.
    if (!status || status->Levels.empty())
        return {};
    // Levels count from 0. With five levels the index runs from 0 to 4, so level 7 gives the name
    // at 4 and level -2 the one at 0.
    return status->Levels[std::clamp(level, 0, static_cast<int>(status->Levels.size()) - 1)].Name;
}

std::shared_ptr<VotingTierProfile> GetTierForVotingChallenge(const ProfileLinker& linker, int challengeId)
{
    // Starts as null and is returned even when the lookup fails, which is how a missing link
    // becomes a null result. The two functions below work alike.
    std::shared_ptr<VotingTierProfile> tier;
    linker.TryGetTierForVotingChallenge(challengeId, tier);
    return tier;
}

std::shared_ptr<DuelThemeProfile> GetThemeForSubtheme(const ProfileLinker& linker, int subthemeId)
{
    std::shared_ptr<DuelThemeProfile> theme;
    linker.TryGetThemeForSubtheme(subthemeId, theme);
    return theme;
}

std::shared_ptr<ThemeSetProfile> GetSetForTheme(const ProfileLinker& linker, int themeId)
{
    std::shared_ptr<ThemeSetProfile> set;
    linker.TryGetSetForTheme(themeId, set);
    return set;
}

// A challenge counts as mini voting when it is linked to a subtheme and that subtheme is linked to
// a theme. On false the subtheme may still have been set, if only the second link is missing.
bool IsMiniVoting(const ProfileLinker& linker, int challengeId, std::shared_ptr<DuelSubthemeProfile>& subtheme,
                  std::shared_ptr<DuelThemeProfile>& theme)
{
    // The second lookup is skipped when the first fails, so without this reset the caller could be
    // left with a theme from an earlier call.
    theme = nullptr;
    return linker.TryGetSubthemeForVotingChallenge(challengeId, subtheme) &&
           linker.TryGetThemeForSubtheme(subtheme->ProfileId, theme);
}

bool IsMiniVoting(const ProfileLinker& linker, int challengeId)
{
    std::shared_ptr<DuelSubthemeProfile> subtheme;
    std::shared_ptr<DuelThemeProfile> theme;
    return IsMiniVoting(linker, challengeId, subtheme, theme);
}

// The first link found wins, so the order of the checks is a ranking: an item linked to both a
// gacha and a duel subtheme is reported as Gacha. Both outputs are written on every path, the shop
// included.
bool GetClothesSource(const ProfileLinker& linker, int clothesId, int& id, ClothesProfile::ClothesSource& source)
{
    using Source = ClothesProfile::ClothesSource;
    const auto found = [&](Source where, int whereId) {
        source = where;
        id = whereId;
        return where != Source::Shop;
    };
    if (std::shared_ptr<CollectionProfile> collection; linker.TryGetClothesForGacha(clothesId, collection))
        return found(Source::Gacha, collection->ProfileId);
    if (std::shared_ptr<CollectionProfile> collection; linker.TryGetClothesForCollection(clothesId, collection))
        return found(Source::Collections, collection->ProfileId);
    if (std::shared_ptr<DuelSubthemeProfile> subtheme; linker.TryGetClothesForDuels(clothesId, subtheme))
        return found(Source::Duel, subtheme->ProfileId);
    if (std::shared_ptr<VotingTierProfile> tier; linker.TryGetClothesForVoting(clothesId, tier))
        return found(Source::Voting, tier->ProfileId);
    // From here on the id is a level and not a profile id, so callers must look at the source
    // before they use it.
    if (int level = 0; linker.TryGetClothesForStatus(clothesId, level))
        return found(Source::Status, level);
    if (int level = 0; linker.TryGetClothesForLevel(clothesId, level))
        return found(Source::Level, level);
    return found(Source::Shop, clothesId);
}

// The value belongs to the item's category, so all items of one category get the same answer. A
// category without a value gives 0.
double GetMinVotingScoreForItem(const ParametersData& parameters, const ClothesProfile& item, bool isMiniVoting)
{
    const int* value = parameters.DuelItemValueMapping.Find(item.Category);
    if (!value)
        return 0;
    const VotingRewardsData& rewards = isMiniVoting ? *parameters.MiniVotingRewards : *parameters.VotingRewards;
    // The highest tier must be tried first, as a value above its threshold would normally pass the
    // middle one too. The comparison is strict: with thresholds of 100 and 50, a value of 100 is
    // midTier and 50 is lowTier.
    for (const char* tier : {"highTier", "midTier"})
        if (*value > parameters.TierValueThresholds.GetOrDefault(tier))
            return rewards.GetMinimumScoreForTier(tier);
    return rewards.GetMinimumScoreForTier("lowTier");
}

std::vector<std::shared_ptr<HairColorProfile>> GetOwnedHairColors(const ProfileManager& profiles,
                                                                  const GameSystemProvider& systems)
{
    auto colors = profiles.GetProfiles<HairColorProfile>(
        [&](const HairColorProfile& color) { return color.Requirement.IsSatisfied(systems); });
    // Not a strict order once some colours lack an index; a merge sort stays in bounds all the same.
    std::ranges::stable_sort(colors, [](const auto& a, const auto& b) {
        // The menu index decides only when both colours have a positive one and they differ.
        // Indexes 2 and 5 sort as 2, 5 whatever the ids; 0 and 5 sort by profile id.
        const bool byIndex = a->MenuIndex > 0 && b->MenuIndex > 0 && a->MenuIndex != b->MenuIndex;
        return byIndex ? a->MenuIndex < b->MenuIndex : a->ProfileId < b->ProfileId;
    });
    return colors;
}

std::shared_ptr<HairColorProfile> GetHairColorForVariant(const ProfileManager& profiles, int variant)
{
    // The number may be a profile id or an asset index. An id that belongs to another type of
    // profile gives null here and is then tried as an asset index.
    if (auto color = profiles.GetProfile<HairColorProfile>(variant))
        return color;
    const auto colors = profiles.GetAllProfiles<HairColorProfile>();
    // If several colours share an asset index, the first in load order is taken. Null remains only
    // when no colour has index 0 either.
    for (const int index : {variant, 0})
        if (const auto found = std::ranges::find(colors, index, &HairColorProfile::AssetIndex); found != colors.end())
            return *found;
    return nullptr;
}

} // namespace Quorvel::Game::ProfileUtility
