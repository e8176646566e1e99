/*
 * Answers lookups and small sums over the loaded tunables: shop tabs and filters, score limits and
 * the share of a price that remains. The functions keep no state and only read the ParametersData
 * they are given, so they can be called in any order. A name that a table lacks gives an empty
 * result or a fallback, not an error.
 */
#include "data/tunables/ParametersUtility.h"

#include "data/tunables/ParametersData.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game::ParametersUtility {

std::vector<std::string> GetShopClothesFiltersForCategory(const ParametersData& parameters, std::string_view category)
{
    return parameters.ClothesShopFilterCategories.GetOrDefault(category);
}

std::vector<ShopSubcategoryData> GetShopSubcategoriesForCategory(const ParametersData& parameters,
                                                                 const std::string& category)
{
    std::vector<ShopSubcategoryData> subcategories;
    for (const std::string& name : parameters.SubcategoriesForCategories.GetOrDefault(category))
        subcategories.push_back({category, name});
    return subcategories;
}

bool TryGetShopCategoryForCategory(const ParametersData& parameters, std::string_view category,
                                   std::string& shopCategory)
{
    for (const auto& [name, categories] : parameters.ShopCategoryMapping) {
        if (std::ranges::count(categories, category) > 0) {
            shopCategory = name;
            return true;
        }
    }
    // Clears the output on a miss, so that a caller's variable cannot keep the tab of an earlier
    // lookup.
    shopCategory.clear();
    return false;
}

std::vector<std::string> GetFilterRequirements(const ParametersData& parameters, std::string_view type)
{
    std::vector<std::string> names;
    for (const FilterElementData& filter : parameters.ClothesShopFilters)
        if (filter.Type == type)
            names.push_back(filter.Name);
    return names;
}

double GetMaxDuelScore(const ParametersData& parameters)
{
    // The caps start at 0, so a cap that was never loaded adds nothing to the sum.
    return parameters.DuelMaxBaseScore + parameters.DuelRecommendedMaxScore + parameters.DuelUnwornMaxScore;
}

int GetDisplayedRunwayScore(const ParametersData& parameters, float score, const VotingChallengeProfile& profile)
{
    // Zero or less on the profile selects the default. With a profile value of 0, a default of 10
    // and a score of 4.26, the product 42.6 is shown as 43.
    const int multiplier =
        profile.ScoreMultiplier > 0 ? profile.ScoreMultiplier : parameters.DefaultVoteScoreMultiplier;
    return RoundToInt(static_cast<float>(multiplier) * score);
}

double GetTaxMultiplierForCurrency(const ParametersData& parameters, std::string_view currency,
                                   std::string_view country)
{
    constexpr double DefaultMultiplier = 0.7;
    const auto* row = parameters.Taxes.Find(currency);
    // Falls back from the country to "MEAN" to 0.7. Given only US 0.65 and MEAN 0.6, US gives 0.65
    // and FR gives 0.6.
    return row ? row->GetOrDefault(country, row->GetOrDefault("MEAN", DefaultMultiplier)) : DefaultMultiplier;
}

} // namespace Quorvel::Game::ParametersUtility
