#pragma once

#include "data/profiles/ClothesProfile.h"
#include "net/QGSNode.h"

namespace Quorvel::Game {

struct ClosetContext;

/// Tells the server what the player bought or could not pay for, and what they were dressing for.
class QGSInventoryNode : public QGSNode
{
public:
    explicit QGSInventoryNode(const GameSystemProvider& systems) : _systems(systems) {}

    void ClothesBought(const ClosetContext& context, const ClothesList& items) const;
    void ClothesNotBought(const ClosetContext& context, const ClothesList& items,
                          const ResourceCollection& price) const;
    void UnwornReset(const ClosetContext& context, const ClothesProfile& item, int cost) const;
    void UnwornNotReset(const ClosetContext& context, const ClothesProfile& item, int cost) const;

private:
    int IsInFashion(const ClothesProfile& item) const;
    PayloadMap GetResetCategoryData(const ClosetContext& context, const ClothesProfile& item) const;

    const GameSystemProvider& _systems;
};

} // namespace Quorvel::Game
