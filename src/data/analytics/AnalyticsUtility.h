#pragma once

#include "data/analytics/ClosetContext.h"
#include "data/progression/ChallengeRequirement.h"
#include "net/Payload.h"

namespace Quorvel::Game {

class DuelThemeProfile;
class InAppProfile;
class ShopFilters;
class ThemeSetProfile;

/// Builds the "analytics" parts of requests. Clothes are given by id: pass a look's `Clothes.Items()`.
namespace AnalyticsUtility {

using Ids = std::vector<int>;
using Tags = std::vector<std::string>;

// These three look like JSON objects, but their values are not escaped.
std::string ParseTagsToString(const Tags& mainTags, const Tags& sideTags);
/// A variant of -1 leaves the hair colour out.
std::string ParseClothesCategoriesToString(const Ids& clothes, const GameSystemProvider& systems,
                                           int hairColorVariant = -1);
std::string ParseFiltersToString(const ShopFilters& filters, const std::string& shopCategory);

void GetClothesIdTagsCategory(const Ids& clothes, const GameSystemProvider& systems, std::string& ids,
                              std::string& tags, std::string& categories);
std::string ConvertRequirementsToAnalyticsCategories(const ChallengeRequirement::List& requirements);

/// Those with at least two of the tags.
int CountRecommendedItems(const Ids& clothes, const Tags& primaryTags, const GameSystemProvider& systems);
int CountUnwornItems(const Ids& clothes, const GameSystemProvider& systems);
int CountMatchingMainTags(const Ids& clothes, const std::string& tag, const GameSystemProvider& systems);
int CountMatchingSideTags(const Ids& clothes, const std::string& tag, const GameSystemProvider& systems);

// Positions count from 1; 0 is for absent.
int GetSetIndex(const ThemeSetProfile& set, const GameSystemProvider& systems, bool forceFindIndex = false);
int GetThemeIndexInSet(const ThemeSetProfile& set, int themeId);
int GetSubthemeIndexInTheme(const DuelThemeProfile& theme, int subthemeId);

/// What the player is dressing for, and where that lies in the career. 0 is for absent.
struct ClosetPosition
{
    int SetId = 0;
    int ThemeId = 0;
    int SubthemeId = 0;
    int ChallengeId = 0;
    int SetIndex = 0;
    int ThemeIndex = 0;
    int SubthemeIndex = 0;
    /// Only for a duel.
    std::optional<std::string> Tags;
};
ClosetPosition GetClosetPosition(const ClosetContext& context, const GameSystemProvider& systems);

PayloadMap GetBaseOfferShownData(const InAppProfile& package, const GameSystemProvider& systems);
PayloadMap GetMenuPhaseInfo(const GameSystemProvider& systems);
PayloadMap GetMenuPhaseInfo(const ClosetContext& context, const GameSystemProvider& systems);
PayloadMap GetFiltersData(const std::string& currentShopCategory, const GameSystemProvider& systems);
PayloadMap GetVotingChallengeData(const VotingChallengeProfile& challenge, const std::string& tierId,
                                  const GameSystemProvider& systems);
PayloadMap GetVotingChallengeTappedData(const VotingChallengeProfile& challenge, const GameSystemProvider& systems);

/// The analytics categories of all the challenge's requirements.
std::string GetRequirementCategories(const VotingChallengeProfile& challenge, const GameSystemProvider& systems);
/// "0" for a challenge that no tier runs.
std::string GetTierId(const VotingChallengeProfile& challenge, const GameSystemProvider& systems);

} // namespace AnalyticsUtility
} // namespace Quorvel::Game
