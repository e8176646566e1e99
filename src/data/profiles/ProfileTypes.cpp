#include "data/profiles/ClothesProfile.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileAttribute.h"

namespace Quorvel::Game::ProfileAttribute {

namespace {

/// Its ids stop short of `to`.
template <class T>
ProfileTypeMetadata Define(int from, int to)
{
    const auto create = []() -> std::shared_ptr<BaseProfile> { return std::make_shared<T>(); };
    return {&typeid(T), CreateKeyFromType(typeid(T)), {from, to - from - 1}, create};
}

} // namespace

const std::vector<ProfileTypeMetadata>& GetAllTypes()
{
    static const std::vector<ProfileTypeMetadata> types{
        // TODO: Define<StatusProfile>(255000, 256000),
        Define<ClothesProfile>(10000, 200000),
        // TODO: Define<CollectionProfile>(340000, 345000),
        // TODO: Define<CollectionSetProfile>(350000, 351000),
        // TODO: Define<DailyRewardsProfile>(330000, 331000),
        // TODO: Define<DuelBotProfile>(245000, 250000),
        // TODO: Define<DuelChallengeProfile>(260000, 270000),
        // TODO: Define<DuelSubthemeProfile>(235000, 245000),
        // TODO: Define<DuelThemeProfile>(230000, 235000),
        // TODO: Define<GachaProfile>(332000, 333000),
        Define<HairColorProfile>(200000, 201000),
        // TODO: Define<InAppProfile>(210000, 220000),
        // TODO: Define<SpecialOfferProfile>(310000, 320000),
        // TODO: Define<ThemeSetProfile>(220000, 230000),
        // TODO: Define<TutorialProfile>(280000, 285000),
        // TODO: Define<VotingChallengeProfile>(270000, 280000),
        // TODO: Define<VotingTierProfile>(250000, 255000),
    };
    return types;
}

} // namespace Quorvel::Game::ProfileAttribute
