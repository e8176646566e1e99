/*
 * Keeps the sets of owned clothes, worn clothes and claimed collection rewards, and saves and
 * loads them through one shared field list. Marking clothes worn or unworn changes the set without
 * raising an event; only new clothes are announced.
 */
#include "data/player/InventoryState.h"

#include "core/codec/Codec.h"
#include "core/events/EventQueue.h"
#include "data/player/PlayerLook.h"

namespace Quorvel::Game {

bool InventoryState::IsClothItemOwned(int id) const
{
    return _ownedClothes.Contains(id);
}

bool InventoryState::IsWorn(int id) const
{
    return _wornClothes.Contains(id);
}

void InventoryState::SetAsWorn(int id)
{
    _wornClothes.Add(id);
}

void InventoryState::SetAsWorn(const PlayerLook& look)
{
    _wornClothes.AddRange(look.Clothes);
}

void InventoryState::SetAsUnworn(int id)
{
    _wornClothes.Remove(id);
}

void InventoryState::UnmarkWorn(const std::vector<int>& ids)
{
    _wornClothes.RemoveRange(ids);
}

void InventoryState::CollectCollectionReward(int collectionId)
{
    _collectionRewardsCollected.Add(collectionId);
}

// The set grows before the event goes out, so a listener that asks about ownership finds the new
// clothes. The event carries the ids as given, including those already owned.
void InventoryState::AddToOwnedClothes(const OrderedSet<int>& clothes)
{
    _ownedClothes.AddRange(clothes);
    EventQueue::CallEvent(OwnedClothesUpdated(this, clothes));
}

// One list for both directions: self is const when writing and mutable when reading.
void InventoryState::ListFields(auto&& fields, auto& self)
{
    fields("ownedClothes", self._ownedClothes);
    fields("wornClothes", self._wornClothes);
    fields("collectionRewardsCollected", self._collectionRewardsCollected);
}

void InventoryState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool InventoryState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
