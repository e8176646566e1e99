#pragma once

#include "data/profiles/ClothesProfile.h"

namespace Quorvel::Game {

class DuelSubthemeProfile;
class DuelThemeProfile;
class HairColorProfile;
class InventoryState;
class ParametersData;
class ProfileLinker;
class ProfileManager;
class ShopFilters;
class StatusProfile;
class ThemeSetProfile;
class VotingTierProfile;

/// Questions about the content. Lists come in load order, and a profile that is not found is null.
namespace ProfileUtility {

inline constexpr char CATEGORY_MAKEUP[] = "makeup";
inline constexpr char CATEGORY_HAIRSTYLE[] = "hair";
inline constexpr char CATEGORY_TAN[] = "tan";
inline constexpr int STAR_STATUS_ID = 255000;

bool IsBodyPart(const ClothesProfile& item);

/// The names must be in lower case; an item's category need not be.
ClothesList GetAllClothesInCategory(const ProfileManager& profiles, const std::vector<std::string>& categories);
ClothesList GetAllClothesExceptInCategory(const ProfileManager& profiles, const std::vector<std::string>& categories);
/// Without the body parts.
ClothesList GetAllClothes(const ProfileManager& profiles);
ClothesList GetAllHairstyles(const ProfileManager& profiles);
ClothesList GetAllMakeup(const ProfileManager& profiles);
ClothesList GetAllTans(const ProfileManager& profiles);
/// As a primary tag.
ClothesList GetAllClothesWithTag(const ProfileManager& profiles, std::string_view tag);
ClothesList GetAllClothesInShopCategory(const ProfileManager& profiles, const ParametersData& parameters,
                                        std::string_view shopCategory);
/// Both in the order in which the player got them.
ClothesList GetAllOwnedClothes(const ProfileManager& profiles, const InventoryState& inventory);
ClothesList GetAllOwnedClothesInCategory(const ProfileManager& profiles, const InventoryState& inventory,
                                         const ParametersData& parameters, std::string_view shopCategory);

/// An item must pass every filter, but only one of the design filters: material, colour and pattern.
ClothesList Filter(ClothesList items, const ParametersData& parameters, const InventoryState& inventory,
                   const ShopFilters& filters, bool styleFilter);
ClothesList GetFilteredClothes(const ProfileManager& profiles, const ParametersData& parameters,
                               const InventoryState& inventory, const ShopFilters& filters,
                               std::string_view shopCategory);

std::shared_ptr<StatusProfile> GetStarStatus(const ProfileManager& profiles);
/// Beyond the ladder, that of its last level.
std::string GetStarStatusName(const ProfileManager& profiles, int level);

std::shared_ptr<VotingTierProfile> GetTierForVotingChallenge(const ProfileLinker& linker, int challengeId);
std::shared_ptr<DuelThemeProfile> GetThemeForSubtheme(const ProfileLinker& linker, int subthemeId);
std::shared_ptr<ThemeSetProfile> GetSetForTheme(const ProfileLinker& linker, int themeId);
bool IsMiniVoting(const ProfileLinker& linker, int challengeId, std::shared_ptr<DuelSubthemeProfile>& subtheme,
                  std::shared_ptr<DuelThemeProfile>& theme);
bool IsMiniVoting(const ProfileLinker& linker, int challengeId);

/// Whether the item is won rather than bought. The id is that of the collection, subtheme or tier, or the level; for
/// the shop it is the item's own.
bool GetClothesSource(const ProfileLinker& linker, int clothesId, int& id, ClothesProfile::ClothesSource& source);
/// The lowest score at which a vote can pay an item of this one's value.
double GetMinVotingScoreForItem(const ParametersData& parameters, const ClothesProfile& item, bool isMiniVoting);

/// Those that the player has unlocked, in the closet's order.
std::vector<std::shared_ptr<HairColorProfile>> GetOwnedHairColors(const ProfileManager& profiles,
                                                                  const GameSystemProvider& systems);
/// By profile id, else by asset index, else the colour of asset index 0.
std::shared_ptr<HairColorProfile> GetHairColorForVariant(const ProfileManager& profiles, int variant);

} // namespace ProfileUtility
} // namespace Quorvel::Game
