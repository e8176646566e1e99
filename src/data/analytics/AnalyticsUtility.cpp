/*
 * Turns closet, duel, voting and shop state into the texts, counts and payload maps that analytics
 * events carry. Clothes come in as ids and are looked up as profiles before their tags or
 * categories are read. For the location, PlaceOf first resolves a ClosetContext into a Place, from
 * which the closet position, the menu info and the filter data are filled. Nothing is stored here,
 * so each result reflects the game systems at the time of the call. Indexes count from 1, and 0
 * means not found or not known.
 */
#include "data/analytics/AnalyticsUtility.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/time/GameTime.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/records/ShopFilters.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/Duel.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game::AnalyticsUtility {

namespace {

using CollectionUtility::ListToString;
using Entries = OrderedDictionary<std::string, std::string>;

// An entry MainTag1 with the value a gives {"MainTag1": "a"}, and no entries give {}.
std::string ToObjectText(const Entries& entries)
{
    std::vector<std::string> texts;
    for (const auto& [name, value] : entries)
        texts.push_back('"' + name + "\": \"" + value + '"');
    return '{' + ListToString(texts, ", ") + '}';
}

ClothesList ItemsOf(const Ids& clothes, const GameSystemProvider& systems)
{
    return systems.GetProfileManager().GetProfiles<ClothesProfile>(clothes);
}

int CountItems(const Ids& clothes, const GameSystemProvider& systems, auto matches)
{
    // Items are dereferenced without a test, so this relies on the lookup returning no null
    // entries.
    return static_cast<int>(
        std::ranges::count_if(ItemsOf(clothes, systems), [&](const auto& item) { return matches(*item); }));
}

/// A list may end in an item with no tags or no category; its text still ends on a value.
std::string WithoutTrailingSeparators(std::string text)
{
    // The argument is a set of characters, so a whole run of commas and spaces goes: "Shoes, , "
    // becomes "Shoes". If nothing else is in the text, npos + 1 is 0 and all of it is erased.
    // Empty places before the last value stay.
    text.erase(text.find_last_not_of(", ") + 1);
    return text;
}

// For the ids 7 and 9, looking up 9 gives 2 and looking up 4 gives 0.
int PositionOf(int id, const Ids& ids)
{
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

std::string IdOf(const std::shared_ptr<const BaseProfile>& profile, const char* fallback = "")
{
    return profile ? std::to_string(profile->ProfileId) : fallback;
}

/// The challenge being dressed for and all above it, as far as they are known.
struct Place
{
    // Held as the base type because it may be a voting submission or a duel's challenge; only its
    // id is needed.
    std::shared_ptr<BaseProfile> Challenge;
    // Known for mini voting and duels, and filled together with Theme. Readers test Theme alone
    // and then use both.
    std::shared_ptr<DuelSubthemeProfile> Subtheme;
    std::shared_ptr<DuelThemeProfile> Theme;
    // Looked up from Theme, so it is null whenever Theme is.
    std::shared_ptr<ThemeSetProfile> Set;
    // Known only for voting, where Subtheme, Theme and Set stay null.
    std::shared_ptr<VotingTierProfile> Tier;
    // Filled only for a duel, where it is at least {} even without tags. An empty text therefore
    // means that there is no duel.
    std::string Tags;

    // A voting challenge has a tier and no set, so the tier's id is reported in the set's place.
    std::string SetId(const char* fallback) const { return Tier ? IdOf(Tier) : IdOf(Set, fallback); }
};

Place PlaceOf(const ClosetContext& context, const ProfileLinker& linker)
{
    // A phase counts only together with its object. A closet phase without a submission or duel,
    // like any other phase, leaves the place empty.
    Place place;
    if (context.Phase == MenuPhase::ClosetToVoting && context.Submission) {
        place.Challenge = context.Submission;
        place.Tier = ProfileUtility::GetTierForVotingChallenge(linker, context.Submission->ProfileId);
    } else if (context.Phase == MenuPhase::ClosetToMiniVoting && context.Submission) {
        place.Challenge = context.Submission;
        // Called for the subtheme and theme it fills in, not for its answer.
        ProfileUtility::IsMiniVoting(linker, context.Submission->ProfileId, place.Subtheme, place.Theme);
    } else if (context.Phase == MenuPhase::ClosetToDuel && context.ActiveDuel) {
        const Duel& duel = *context.ActiveDuel;
        place.Challenge = duel.Challenge;
        place.Subtheme = duel.Subtheme;
        place.Theme = duel.Theme;
        // The challenge is dereferenced here, so an active duel must have one.
        place.Tags = ParseTagsToString(duel.Challenge->PrimaryTags, duel.Challenge->SecondaryTags);
    }
    if (place.Theme)
        place.Set = ProfileUtility::GetSetForTheme(linker, place.Theme->ProfileId);
    return place;
}

// Looks at the phase alone, so the category is given even when PlaceOf finds no submission or
// duel.
const char* FiltersCategoryOf(MenuPhase phase)
{
    switch (phase) {
    case MenuPhase::ClosetToVoting:
        return "VotingChallenge";
    case MenuPhase::ClosetToMiniVoting:
        return "MiniVotingChallenge";
    case MenuPhase::ClosetToDuel:
        return "PVP";
    default:
        return "ProfileLook";
    }
}

} // namespace

std::string ParseTagsToString(const Tags& mainTags, const Tags& sideTags)
{
    Entries entries;
    // The number keeps the names distinct within one dictionary: two main tags and one side tag
    // become MainTag1, MainTag2 and SideTag1.
    for (std::size_t i = 0; i < mainTags.size(); ++i)
        entries.Add("MainTag" + std::to_string(i + 1), mainTags[i]);
    for (std::size_t i = 0; i < sideTags.size(); ++i)
        entries.Add("SideTag" + std::to_string(i + 1), sideTags[i]);
    return ToObjectText(entries);
}

std::string ParseClothesCategoriesToString(const Ids& clothes, const GameSystemProvider& systems, int hairColorVariant)
{
    Entries entries;
    for (const auto& item : ItemsOf(clothes, systems)) {
        // The first item of a category creates its empty text and later ones append to it, so
        // items 3 and 8 of one category end as "3, 8".
        std::string& ids = entries[item->Category];
        ids += (ids.empty() ? "" : ", ") + IdOf(item);
    }
    // A variant above 0 is written in any case and -1 never is. A variant of 0 is written only
    // when the clothes include a hairstyle.
    if (hairColorVariant > 0 || (hairColorVariant != -1 && entries.ContainsKey(ProfileUtility::CATEGORY_HAIRSTYLE)))
        entries["haircolor"] = std::to_string(hairColorVariant);
    return ToObjectText(entries);
}

std::string ParseFiltersToString(const ShopFilters& filters, const std::string& shopCategory)
{
    // The type is present in every result, while a filter that is not set leaves its name out
    // altogether. Each list is dereferenced only after its own test.
    Entries entries{{"Type", shopCategory}};
    if (filters.ColourSetsSet())
        entries.Add("ColourSets", ListToString(*filters.ColourSets(), ", "));
    if (filters.PatternSet())
        entries.Add("Pattern", ListToString(*filters.Patterns(), ", "));
    if (filters.MaterialsSet())
        entries.Add("Material", ListToString(*filters.Materials(), ", "));
    return ToObjectText(entries);
}

void GetClothesIdTagsCategory(const Ids& clothes, const GameSystemProvider& systems, std::string& ids,
                              std::string& tags, std::string& categories)
{
    std::vector<std::string> itemTags;
    std::vector<std::string> itemCategories;
    for (const auto& item : ItemsOf(clothes, systems)) {
        // An item without tags still adds {}, so the tag texts keep one place for each item.
        itemTags.push_back(ParseTagsToString(item->PrimaryDuelTags, item->SecondaryDuelTags));
        itemCategories.push_back(item->Category);
    }
    // The ids come from the given list itself, while the tags and categories come from the
    // profiles found for it.
    ids = ListToString(clothes, ", ");
    tags = WithoutTrailingSeparators(ListToString(itemTags, ", "));
    categories = WithoutTrailingSeparators(ListToString(itemCategories, ", "));
}

std::string ConvertRequirementsToAnalyticsCategories(const ChallengeRequirement::List& requirements)
{
    std::vector<std::string> categories;
    for (const ChallengeRequirement& requirement : requirements)
        CollectionUtility::ExtendInPlace(categories, requirement.AnalyticsCategories());
    // Sorting makes the text independent of the order in which the requirements are listed.
    std::ranges::sort(categories);
    return ListToString(categories, ",");
}

int CountRecommendedItems(const Ids& clothes, const Tags& primaryTags, const GameSystemProvider& systems)
{
    // The comparison is strict, so a fitness of exactly 1 does not count.
    return CountItems(clothes, systems,
                      [&](const ClothesProfile& item) { return item.TagFitnessFor(primaryTags) > 1; });
}

int CountUnwornItems(const Ids& clothes, const GameSystemProvider& systems)
{
    return CountItems(clothes, systems, [&](const ClothesProfile& item) {
        // The inventory is asked at the time of the call. Once an outfit has been recorded as
        // worn, its items no longer count, so the order of the two matters.
        return !ProfileUtility::IsBodyPart(item) && !systems.GetGameState().Inventory().IsWorn(item.ProfileId);
    });
}

int CountMatchingMainTags(const Ids& clothes, const std::string& tag, const GameSystemProvider& systems)
{
    // Counts items and not tags: an item that lists the tag twice counts once.
    return CountItems(clothes, systems,
                      [&](const ClothesProfile& item) { return std::ranges::count(item.PrimaryDuelTags, tag) > 0; });
}

int CountMatchingSideTags(const Ids& clothes, const std::string& tag, const GameSystemProvider& systems)
{
    return CountItems(clothes, systems,
                      [&](const ClothesProfile& item) { return std::ranges::count(item.SecondaryDuelTags, tag) > 0; });
}

// The position is that in the controller's ordered list, and forceFindIndex is passed on to the
// call that builds it. Sets are matched by id, so another object for the same set is found too.
int GetSetIndex(const ThemeSetProfile& set, const GameSystemProvider& systems, bool forceFindIndex)
{
    Ids order;
    for (const auto& each : systems.GetDuelController().GetOrderedThemeSets(forceFindIndex))
        order.push_back(each->ProfileId);
    return PositionOf(set.ProfileId, order);
}

// Follows the order of the set's own list of themes and gives 0 for a theme outside it.
int GetThemeIndexInSet(const ThemeSetProfile& set, int themeId)
{
    return PositionOf(themeId, set.Themes);
}

int GetSubthemeIndexInTheme(const DuelThemeProfile& theme, int subthemeId)
{
    return PositionOf(subthemeId, theme.Subthemes);
}

ClosetPosition GetClosetPosition(const ClosetContext& context, const GameSystemProvider& systems)
{
    const Place place = PlaceOf(context, systems.GetProfileLinker());
    // Whatever the place does not know keeps the default value of its field.
    ClosetPosition position;
    if (place.Challenge)
        position.ChallengeId = place.Challenge->ProfileId;
    if (place.Theme) {
        position.ThemeId = place.Theme->ProfileId;
        position.SubthemeId = place.Subtheme->ProfileId;
        position.SubthemeIndex = GetSubthemeIndexInTheme(*place.Theme, position.SubthemeId);
    }
    // A set implies a theme, so ThemeId has been assigned above by the time the theme's index is
    // looked up. This block must stay after that one.
    if (place.Set) {
        position.SetId = place.Set->ProfileId;
        position.SetIndex = GetSetIndex(*place.Set, systems);
        position.ThemeIndex = GetThemeIndexInSet(*place.Set, position.ThemeId);
    }
    if (!place.Tags.empty())
        position.Tags = place.Tags;
    return position;
}

PayloadMap GetBaseOfferShownData(const InAppProfile& package, const GameSystemProvider& systems)
{
    // The binding takes the values by position, so these names must follow the order in which
    // GetProductPriceData returns them.
    const auto [currency, netPrice, grossPrice] = systems.GetInAppPurchaseManager().GetProductPriceData(package);
    return {{"priceInDollars", grossPrice},          {"localPrice", netPrice}, {"localCurrency", currency},
            {"purchaseType", package.AnalyticsType}, {"name", package.Name},   {"productId", package.ProductId}};
}

PayloadMap GetMenuPhaseInfo(const GameSystemProvider& systems)
{
    // For callers that have no context at hand; it takes the current one.
    return GetMenuPhaseInfo(ClosetContext::Current(systems), systems);
}

PayloadMap GetMenuPhaseInfo(const ClosetContext& context, const GameSystemProvider& systems)
{
    const Place place = PlaceOf(context, systems.GetProfileLinker());
    // Every key is present even when its level is unknown. A missing theme or subtheme is an empty
    // text, while a missing challenge or set is "0". For voting, setId carries the tier's id while
    // setNumber stays 0, because there is no set.
    return {{"themeId", IdOf(place.Theme)},
            {"subthemeId", IdOf(place.Subtheme)},
            {"challengeId", IdOf(place.Challenge, "0")},
            {"tags", place.Tags},
            {"setId", place.SetId("0")},
            {"setNumber", place.Set ? GetSetIndex(*place.Set, systems) : 0},
            {"themeNumber", place.Set ? GetThemeIndexInSet(*place.Set, place.Theme->ProfileId) : 0},
            {"subthemeNumber", place.Theme ? GetSubthemeIndexInTheme(*place.Theme, place.Subtheme->ProfileId) : 0}};
}

PayloadMap GetFiltersData(const std::string& currentShopCategory, const GameSystemProvider& systems)
{
    const ClosetContext context = ClosetContext::Current(systems);
    const Place place = PlaceOf(context, systems.GetProfileLinker());
    // Here an unknown challenge or set is an empty text, unlike the "0" of the menu phase info.
    return {{"type", currentShopCategory},          {"category", FiltersCategoryOf(context.Phase)},
            {"themeId", IdOf(place.Theme)},         {"subthemeId", IdOf(place.Subtheme)},
            {"challengeId", IdOf(place.Challenge)}, {"setId", place.SetId("")}};
}

PayloadMap GetVotingChallengeData(const VotingChallengeProfile& challenge, const std::string& tierId,
                                  const GameSystemProvider& systems)
{
    // The challenge id goes in as a number here, whereas the menu phase info writes it as text.
    // The tier id is the caller's to supply, and it is not checked against the challenge.
    return {{"challengeId", challenge.ProfileId},
            {"requirement", GetRequirementCategories(challenge, systems)},
            {"tierId", tierId}};
}

PayloadMap GetVotingChallengeTappedData(const VotingChallengeProfile& challenge, const GameSystemProvider& systems)
{
    const double hours = GameTime::SecondsToHours(challenge.GetDuration(systems.GetGameState().Voting()));
    PayloadMap data = GetVotingChallengeData(challenge, GetTierId(challenge, systems), systems);
    // Rounds to hundredths of an hour: 5000 seconds are 1.3889 hours, then 138.89, 139 and 1.39.
    // Halves go to the even number, so 450 seconds, or 0.125 hours, give 0.12. Narrowing to float
    // comes last, after the rounding in double.
    data["time"] = static_cast<float>(RoundHalfEven(hours * 100) / 100);
    return data;
}

std::string GetRequirementCategories(const VotingChallengeProfile& challenge, const GameSystemProvider& systems)
{
    // The raw requirements must be parsed first, because the category names come from the parsed
    // objects.
    return ConvertRequirementsToAnalyticsCategories(ChallengeRequirement::ParseAll(systems, challenge.Requirements));
}

std::string GetTierId(const VotingChallengeProfile& challenge, const GameSystemProvider& systems)
{
    // A challenge for which no tier is found gives "0".
    return IdOf(ProfileUtility::GetTierForVotingChallenge(systems.GetProfileLinker(), challenge.ProfileId), "0");
}

} // namespace Quorvel::Game::AnalyticsUtility
