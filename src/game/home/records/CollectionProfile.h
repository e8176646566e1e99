#pragma once

#include "data/player/PlayerLook.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

namespace Quorvel::Game {

/// One outfit of a collection.
class CollectionLookData : public IMultiSerializable
{
public:
    std::string Name;
    /// What the model wears besides. May be null.
    std::shared_ptr<PlayerLook> BaseLook;
    std::vector<int> CollectableClothes;

    /// A new look each time: the collectable clothes over the base look.
    std::shared_ptr<PlayerLook> DisplayedLook() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// Outfits to complete, and the reward for owning them all.
class CollectionProfile : public BaseProfile
{
public:
    std::vector<std::shared_ptr<CollectionLookData>> Looks;
    ResourceCollection Reward;
    /// Those of its clothes that a pack can hold.
    std::vector<int> GachaClothes;

    /// An item in two looks counts twice.
    int ClothesCount() const;
    std::string CoverAddress() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
