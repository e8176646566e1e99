#pragma once

#include "data/profiles/ClothesProfile.h"

namespace Quorvel::Game {

class QGSInventoryNode;

/// Sells clothes, and makes worn ones count as new again.
class InventoryController
{
public:
    explicit InventoryController(GameSystemProvider& systems);
    ~InventoryController();

    /// What the player pays: a style in fashion has its own multiplier.
    ResourceCollection GetPrice(const ClothesProfile& item) const;
    ResourceCollection GetPrice(const ClothesList& items) const;
    /// In coins.
    int GetResetUnwornCost(const ClothesProfile& item) const;
    /// The followers that spending this earns.
    static int GetFollowersForResources(const ResourceCollection& cost);
    bool IsClothesStyleRecommended(std::string_view style) const;

    /// False, with nothing changed, when the player cannot pay; the caller then reports that with the matching Failed.
    bool BuyClothes(const ClothesList& items);
    void BuyClothesFailed(const ClothesList& items) const;
    bool ResetUnworn(const ClothesProfile& item);
    void ResetUnwornFailed(const ClothesProfile& item) const;

private:
    GameSystemProvider& _systems;
    const std::unique_ptr<QGSInventoryNode> _qgsNode;
};

} // namespace Quorvel::Game
