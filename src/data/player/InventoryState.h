#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedSet.h"
#include "core/events/EventData.h"

namespace Quorvel::Game {

class PlayerLook;

/// The player was given these clothes.
struct OwnedClothesUpdated : EventData
{
    OwnedClothesUpdated(const Object* sender, OrderedSet<int> clothes) : EventData(sender), Clothes(std::move(clothes))
    {
    }

    const OrderedSet<int> Clothes;
};

/// The saved wardrobe. Clothes come in through GameState::Give.
class InventoryState : public Object, public IMultiSerializable
{
public:
    const OrderedSet<int>& OwnedClothes() const { return _ownedClothes; }
    /// Those that have been part of a submitted outfit, and so earn no bonus.
    const OrderedSet<int>& WornClothes() const { return _wornClothes; }
    const OrderedSet<int>& CollectionRewardsCollected() const { return _collectionRewardsCollected; }

    bool IsClothItemOwned(int id) const;
    bool IsWorn(int id) const;

    void SetAsWorn(int id);
    void SetAsWorn(const PlayerLook& look);
    void SetAsUnworn(int id);
    void UnmarkWorn(const std::vector<int>& ids);
    void CollectCollectionReward(int collectionId);

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    friend class GameState;

    static void ListFields(auto&& fields, auto& self);

    void AddToOwnedClothes(const OrderedSet<int>& clothes);

    OrderedSet<int> _ownedClothes;
    OrderedSet<int> _wornClothes;
    OrderedSet<int> _collectionRewardsCollected;
};

} // namespace Quorvel::Game
