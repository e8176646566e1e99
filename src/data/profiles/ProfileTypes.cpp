/*
 * Builds the table that ties a type of profile to its key, its range of ids and a function that
 * makes a default-constructed object of it. Define makes one row from a C++ type and two numbers,
 * and GetAllTypes hands out the finished table. ProfileManager keeps profiles of different types
 * in one map by id, so a new row needs a range that overlaps no other.
 */
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileAttribute.h"
#include "game/duels/records/DuelBotProfile.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/DailyRewardsProfile.h"
#include "game/home/records/GachaProfile.h"
#include "game/home/records/StatusProfile.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"

namespace Quorvel::Game::ProfileAttribute {

namespace {

/// Its ids stop short of `to`.
template <class T>
ProfileTypeMetadata Define(int from, int to)
{
    const auto create = []() -> std::shared_ptr<BaseProfile> { return std::make_shared<T>(); };
    // For StatusProfile this gives {255000, 999}: 255000 + 999 is 255999, the last id before `to`.
    return {&typeid(T), CreateKeyFromType(typeid(T)), {from, to - from - 1}, create};
}

} // namespace

const std::vector<ProfileTypeMetadata>& GetAllTypes()
{
    // Built on the first call and shared by later ones. Ranges may touch, since `to` is excluded:
    // 234999 falls to DuelThemeProfile and 235000 to DuelSubthemeProfile.
    static const std::vector<ProfileTypeMetadata> types{
        Define<StatusProfile>(255000, 256000),        Define<ClothesProfile>(10000, 200000),
        Define<CollectionProfile>(340000, 345000),    Define<CollectionSetProfile>(350000, 351000),
        Define<DailyRewardsProfile>(330000, 331000),  Define<DuelBotProfile>(245000, 250000),
        Define<DuelChallengeProfile>(260000, 270000), Define<DuelSubthemeProfile>(235000, 245000),
        Define<DuelThemeProfile>(230000, 235000),     Define<GachaProfile>(332000, 333000),
        Define<HairColorProfile>(200000, 201000),     Define<InAppProfile>(210000, 220000),
        Define<SpecialOfferProfile>(310000, 320000),  Define<ThemeSetProfile>(220000, 230000),
        Define<TutorialProfile>(280000, 285000),      Define<VotingChallengeProfile>(270000, 280000),
        Define<VotingTierProfile>(250000, 255000),
    };
    return types;
}

} // namespace Quorvel::Game::ProfileAttribute
