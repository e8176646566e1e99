#pragma once

#include "game/closet/records/ShopSubcategoryData.h"

#include <vector>

namespace Quorvel::Game {

class ParametersData;
class VotingChallengeProfile;

/// Questions about the tunables.
namespace ParametersUtility {

std::vector<std::string> GetShopClothesFiltersForCategory(const ParametersData& parameters, std::string_view category);
std::vector<ShopSubcategoryData> GetShopSubcategoriesForCategory(const ParametersData& parameters,
                                                                 const std::string& category);
/// The first tab of the shop that lists the clothes category.
bool TryGetShopCategoryForCategory(const ParametersData& parameters, std::string_view category,
                                   std::string& shopCategory);
/// The names of the design filters of one type.
std::vector<std::string> GetFilterRequirements(const ParametersData& parameters, std::string_view type);

double GetMaxDuelScore(const ParametersData& parameters);
int GetDisplayedRunwayScore(const ParametersData& parameters, float score, const VotingChallengeProfile& profile);

/// The share of a price that is left after tax and the store's cut. The country may be empty.
double GetTaxMultiplierForCurrency(const ParametersData& parameters, std::string_view currency,
                                   std::string_view country);

} // namespace ParametersUtility
} // namespace Quorvel::Game
