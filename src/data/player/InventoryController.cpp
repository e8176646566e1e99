/*
 * Prices clothes, sells them and resets worn ones against the game state. Both operations work out
 * the cost, take the payment, and only then change the wardrobe and report to the node with a
 * fresh closet context. A refused payment returns before any of that, and the separate Failed
 * methods work the price out again for their own report.
 */
#include "data/player/InventoryController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "data/analytics/ClosetContext.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/player/QGSInventoryNode.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

constexpr int CoinsPerFollower = 10;

} // namespace

InventoryController::InventoryController(GameSystemProvider& systems)
    : _systems(systems), _qgsNode(std::make_unique<QGSInventoryNode>(systems))
{
}

InventoryController::~InventoryController() = default;

// The item's Cost must be set, since it is dereferenced on both paths.
ResourceCollection InventoryController::GetPrice(const ClothesProfile& item) const
{
    if (IsClothesStyleRecommended(item.Style))
        return *item.Cost * _systems.GetParametersData().RecommendedStylePriceMultiplier;
    return *item.Cost;
}

ResourceCollection InventoryController::GetPrice(const ClothesList& items) const
{
    ResourceCollection sum;
    for (const auto& item : items)
        sum.Add(GetPrice(*item));
    return sum;
}

// A gem price is converted to coins, and any coins in that price are then ignored: at a rate of
// 20, 5 gems cost 100 coins. A coin price is charged again in full. The category's fallback is for
// items whose unmultiplied cost has neither.
int InventoryController::GetResetUnwornCost(const ClothesProfile& item) const
{
    const ParametersData& parameters = _systems.GetParametersData();
    const ResourceCollection price = GetPrice(item);
    if (price.Gems > 0)
        return ToInt(static_cast<double>(price.Gems) * parameters.GemsToCashExchangeRate);
    return item.Cost->Coins > 0 ? price.Coins : parameters.ResetUnwornFallbackCost.GetOrDefault(item.Category);
}

// A gem earns one follower and ten coins earn one, with the remainder dropped: 3 gems and 25 coins
// give 3 + 2 = 5.
int InventoryController::GetFollowersForResources(const ResourceCollection& cost)
{
    return SaturatingAdd(cost.Gems, cost.Coins / CoinsPerFollower);
}

bool InventoryController::IsClothesStyleRecommended(std::string_view style) const
{
    // Without the first test, items with no style would match whenever no style is recommended.
    return !style.empty() && style == _systems.GetParametersData().RecommendedStyle;
}

bool InventoryController::BuyClothes(const ClothesList& items)
{
    // Nothing to buy counts as success, with no payment and no report.
    if (items.empty())
        return true;
    GameState& state = _systems.GetGameState();
    const ResourceCollection price = GetPrice(items);
    // The sum is taken in one step, so a list is bought whole or not at all.
    if (!state.Player().Take(price))
        return false;

    ResourceCollection bought;
    for (const auto& item : items)
        bought.Clothes.Add(item->ProfileId);
    state.Give(bought);
    // After the clothes, because new followers may bring a level-up at once.
    state.Give(ResourceCollection({.Followers = GetFollowersForResources(price)}));
    _qgsNode->ClothesBought(ClosetContext::Current(_systems), items);
    return true;
}

void InventoryController::BuyClothesFailed(const ClothesList& items) const
{
    _qgsNode->ClothesNotBought(ClosetContext::Current(_systems), items, GetPrice(items));
}

bool InventoryController::ResetUnworn(const ClothesProfile& item)
{
    GameState& state = _systems.GetGameState();
    // Worked out once, so that the amount charged is also the amount reported.
    const int cost = GetResetUnwornCost(item);
    if (!state.Player().Take(ResourceCollection({.Coins = cost})))
        return false;
    state.Inventory().SetAsUnworn(item.ProfileId);
    _qgsNode->UnwornReset(ClosetContext::Current(_systems), item, cost);
    return true;
}

void InventoryController::ResetUnwornFailed(const ClothesProfile& item) const
{
    _qgsNode->UnwornNotReset(ClosetContext::Current(_systems), item, GetResetUnwornCost(item));
}

} // namespace Quorvel::Game
