/*
 * Draws the contents of a gacha pack and gives them to the player. CalculateAndGiveGachaRewards
 * advances the pack counters, may place a guaranteed item first, and fills the rest with rolls:
 * GetRewardKind picks a kind by weight, and CalculateReward turns it into an item or an amount.
 * Rewards enter the player's state one by one, so a later draw sees the new inventory, and the
 * odds shift once the last item is owned. One event then reports the whole pack.
 */
#include "game/home/collections/CollectionController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "game/home/FollowerRewards.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/GachaProfile.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

constexpr char ClothesKind[] = "clothes";

} // namespace

bool CollectionController::GatchaClothesCollectedInCollection(const CollectionProfile& collection) const
{
    // An empty list passes, so a collection without gacha clothes counts as collected.
    return OwnsAll(collection.GachaClothes);
}

bool CollectionController::GatchaClothesCollectedInCollectionSet(const CollectionSetProfile& set) const
{
    return std::ranges::all_of(CollectionsOf(set),
                               [this](const auto& each) { return GatchaClothesCollectedInCollection(*each); });
}

CollectionController::Ids CollectionController::GetGachaClothesFromCollectionSet(const CollectionSetProfile& set) const
{
    Ids clothes;
    for (const auto& collection : CollectionsOf(set))
        CollectionUtility::ExtendInPlace(clothes, collection->GachaClothes);
    return clothes;
}

CollectionController::Ids CollectionController::GetUnownedGachaClothesProfiles(const CollectionSetProfile& set) const
{
    Ids clothes = GetGachaClothesFromCollectionSet(set);
    std::erase_if(clothes, [this](int id) { return _systems.GetGameState().Inventory().IsClothItemOwned(id); });
    return clothes;
}

std::vector<std::shared_ptr<ClothesProfile>>
CollectionController::GetClothesProfilesFromRewards(const std::vector<ResourceCollection>& rewards) const
{
    Ids clothes;
    for (const ResourceCollection& reward : rewards)
        CollectionUtility::ExtendInPlace(clothes, reward.Clothes);
    return _systems.GetProfileManager().GetProfiles<ClothesProfile>(clothes);
}

std::vector<ResourceCollection> CollectionController::CalculateAndGiveGachaRewards(int gachaId)
{
    const auto gacha = _systems.GetProfileManager().GetProfile<GachaProfile>(gachaId);
    const auto set = GetCollectionSetFromGacha(gachaId);
    // Leaving before the counters move means that an unknown gacha, or one without a set, does not
    // count as an opened pack.
    if (!gacha || !set)
        return {};

    std::vector<ResourceCollection> rewards;
    std::vector<std::string> collectionIds;
    // Each is given before the next is drawn, so that a pack never holds an item twice.
    const auto give = [&](const ResourceCollection& reward) {
        _systems.GetGameState().Give(reward);
        rewards.push_back(reward);
        // An id is added even when it is empty, which keeps the ids in step with the rewards by
        // position.
        collectionIds.push_back(CollectionIdOf(reward));
    };
    // The counter call stands on the left so that it runs even when all the clothes are owned. A
    // guaranteed item takes one of the pack's places, since the loop below counts what is already
    // there.
    if (IncrementCounterAndCheckGuaranteedReward(gachaId) && !GatchaClothesCollectedInCollectionSet(*set))
        give(DrawUnownedItem(*set));
    while (std::ssize(rewards) < NUMBER_OF_REWARDS_PER_GACHA_PACK)
        give(CalculateReward(*gacha, *set));

    EventQueue::CallEvent(OpenGachaPack(this, gachaId, rewards, collectionIds, set->Name));
    return rewards;
}

bool CollectionController::IncrementCounterAndCheckGuaranteedReward(int gachaId)
{
    PlayerState& player = _systems.GetGameState().Player();
    const int opened = SaturatingAdd(player.GetNumberOfGachasOpened(gachaId), 1) % GUARANTEED_DROP_PERIOD;
    // With a period of 10, the count runs from 0 to 9 and the tenth pack wraps it to 0, which
    // guarantees an item. The player's very first pack is guaranteed too, so the total must be
    // read before it is raised below.
    const bool isGuaranteed = player.TotalGachaPacksOpened() == 0 || opened == 0;
    player.SetNumberOfGachasOpened(gachaId, opened);
    player.AddToTotalNumberOfGachaPacksOpened();
    return isGuaranteed;
}

std::string CollectionController::GetRewardKind(const GachaProfile& gacha, int roll, bool allClothesOwned)
{
    const auto& weights = gacha.RewardProbabilities;
    const int* clothesWeight = weights.Find(ClothesKind);
    const int others = weights.Count() - 1;
    // Once all the clothes are owned, their weight is split evenly among the other kinds. With
    // clothes 40, coins 30 and gems 30, the share is 20: if coins come first, they take rolls 0 to
    // 49 and gems 50 to 99.
    const int share = allClothesOwned && clothesWeight && others > 0 ? *clothesWeight / others : 0;

    std::int64_t start = 0;
    for (const auto& [kind, weight] : weights) {
        if (allClothesOwned && kind == ClothesKind)
            continue;
        const std::int64_t end = start + share + weight;
        if (start <= roll && roll < end)
            return kind;
        start = end;
    }
    // A roll outside the ranges names no kind, and CalculateReward then returns an empty reward.
    return {};
}

ResourceCollection CollectionController::CalculateReward(const GachaProfile& gacha,
                                                         const CollectionSetProfile& set) const
{
    const std::string kind = GetRewardKind(gacha, Random::Range(0, 100), GatchaClothesCollectedInCollectionSet(set));
    const auto around = [&](int base) { return CalculateRewardAmount(base, gacha.RewardCoefficient); };

    ResourceCollection reward;
    if (kind == ClothesKind)
        reward = DrawUnownedItem(set);
    else if (kind == "coins")
        reward.Add({.Coins = around(gacha.Rewards.Coins)});
    else if (kind == "gems")
        reward.Add({.Gems = around(gacha.Rewards.Gems)});
    else if (kind == "stamina")
        reward.Add({.Stamina = around(gacha.Rewards.Stamina)});
    else if (kind == "followers")
        reward.Add({.Followers = CalculateRewardFollowers(gacha)});
    return reward;
}

ResourceCollection CollectionController::DrawUnownedItem(const CollectionSetProfile& set) const
{
    const Ids unowned = GetUnownedGachaClothesProfiles(set);
    if (unowned.empty())
        return {};
    return ResourceCollection({.Clothes = {CollectionUtility::RandomElement(unowned)}});
}

int CollectionController::CalculateRewardFollowers(const GachaProfile& gacha) const
{
    // Scaling comes first, so the spread grows with the level: 100 followers scaled to 200, with a
    // coefficient of 0.25, vary by 50.
    return CalculateRewardAmount(ScaleFollowersToLevel(gacha.Rewards.Followers, _systems), gacha.RewardCoefficient);
}

int CollectionController::CalculateRewardAmount(int base, float coefficient)
{
    // A base of 100 and a coefficient of 0.25 give a spread of 25, and so the bounds 75 and 126.
    const double spread = std::ceil(static_cast<float>(base) * coefficient);
    return Random::Range(ToInt(base - spread), ToInt(base + spread + 1));
}

std::string CollectionController::CollectionIdOf(const ResourceCollection& reward) const
{
    std::shared_ptr<CollectionProfile> collection;
    // The first item that belongs to a collection decides; a reward without one, such as coins,
    // gives an empty id.
    for (const int id : reward.Clothes)
        if (_systems.GetProfileLinker().TryGetClothesForCollection(id, collection))
            return std::to_string(collection->ProfileId);
    return {};
}

} // namespace Quorvel::Game
