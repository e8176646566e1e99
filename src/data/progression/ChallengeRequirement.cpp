/*
 * Turns the text of a challenge's requirement into parts and tests clothes against them. The
 * constructor splits the text at hyphens, and ParsePart classifies each piece as an item id, a
 * category, a shop filter or an error, using the parameters and the localized texts. An item must
 * meet all parts of a requirement, while MetBy asks of a whole list which requirements at least
 * one item meets. The display name and the localized words are fixed at construction and do not
 * follow a later change of language.
 */
#include "data/progression/ChallengeRequirement.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/StringUtility.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "data/tunables/ParametersUtility.h"

namespace Quorvel::Game {

namespace {

using enum ChallengeRequirementType;

bool Has(const std::vector<std::string>& list, const std::string& value)
{
    return std::ranges::count(list, value) > 0;
}

std::string AnalyticsCategoryOfFilter(const ParametersData& parameters, const std::string& name)
{
    // The first pair names its type because the bare braces after it give nothing to deduce from.
    // A name found in several lists gets the first category, and one found in none gets an empty
    // string.
    for (const auto& [type, category] : {std::pair<const char*, const char*>{FilterElementData::ColourSetType, "Color"},
                                         {FilterElementData::PatternType, "Pattern"},
                                         {FilterElementData::MaterialType, "Material"}})
        if (Has(ParametersUtility::GetFilterRequirements(parameters, type), name))
            return category;
    return {};
}

// The order decides when a name fits twice: a category wins over a filter of the same name.
RequirementCategoryData ParsePart(const GameSystemProvider& systems, const std::string& part)
{
    const ParametersData& parameters = systems.GetParametersData();
    const LocalizationManager& texts = systems.GetLocalization();
    // An empty part has no character that is not a digit, so it needs its own test to keep it from
    // passing as a number. "10005" becomes a SpecificItem with ParsedId 10005.
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos)
        return {part, part, "ID", SpecificItem, StringUtility::ParseInt(part)};
    if (Has(parameters.ClothesCategories, part))
        return {part, texts.GetStringForKey("Clothes.Category." + part), "Category", Category};
    if (std::ranges::count(parameters.ClothesShopFilters, part, &FilterElementData::Name) > 0)
        return {part, texts.GetStringForKey("Shop.Filter." + part), AnalyticsCategoryOfFilter(parameters, part),
                Filter};
    // Kept as a part and not dropped: it is met by no item, so one unknown word makes the whole
    // requirement impossible to meet.
    return {part, part, "N/A", Error};
}

} // namespace

bool RequirementCategoryData::IsMetBy(const ClothesProfile& item) const
{
    switch (Type) {
    case SpecificItem:
        return item.ProfileId == ParsedId;
    case Filter:
        // Filter names cover both descriptors and colours, so a match in either list is enough.
        return Has(item.Descriptors, Value) || Has(item.Colors, Value);
    case Category:
        return item.Category == Value;
    case Error:
        break;
    }
    return false;
}

ChallengeRequirement::ChallengeRequirement(const GameSystemProvider& systems, std::string requirementString)
    : _text(std::move(requirementString))
{
    std::vector<std::string> words;
    // Splits the member, as the parameter has already been moved from.
    for (const std::string& part : StringUtility::Split(_text, '-'))
        words.push_back(_categories.emplace_back(ParsePart(systems, part)).LocalizedValue);

    // Must follow the loop, since IsSingleId reads the parts. If the id names no clothes profile,
    // the display name falls back to the number itself.
    const auto item =
        IsSingleId() ? systems.GetProfileManager().GetProfile<ClothesProfile>(_categories[0].ParsedId) : nullptr;
    _displayName = item ? item->Name : StringUtility::Capitalize(CollectionUtility::ListToString(words, " "));
}

ChallengeRequirement::List ChallengeRequirement::ParseAll(const GameSystemProvider& systems,
                                                          const std::vector<std::string>& texts)
{
    List requirements;
    for (const std::string& text : texts)
        requirements.emplace_back(systems, text);
    return requirements;
}

// One entry for each part, in the order of the text and with repeats, so "N/A" can appear among
// them.
std::vector<std::string> ChallengeRequirement::AnalyticsCategories() const
{
    std::vector<std::string> categories;
    for (const RequirementCategoryData& part : _categories)
        categories.push_back(part.AnalyticsCategory);
    return categories;
}

bool ChallengeRequirement::IsSingleId() const
{
    return IsSingleRequirement() && _categories[0].Type == SpecificItem;
}

bool ChallengeRequirement::IsMetBy(const ClothesProfile& item) const
{
    // One and the same item has to meet every part. With no parts at all this is true for any
    // item.
    return std::ranges::all_of(_categories, [&](const RequirementCategoryData& part) { return part.IsMetBy(item); });
}

ChallengeRequirement::List ChallengeRequirement::MetBy(const List& requirements, const ClothesList& items)
{
    List met;
    // Keeps the order of the requirements and lists equal ones once. Different requirements may be
    // met by different items.
    for (const ChallengeRequirement& requirement : requirements)
        if (std::ranges::count(met, requirement) == 0 &&
            std::ranges::any_of(items, [&](const auto& item) { return requirement.IsMetBy(*item); }))
            met.push_back(requirement);
    return met;
}

} // namespace Quorvel::Game
