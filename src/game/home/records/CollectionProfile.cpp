/*
 * Stores a clothes collection and derives from it a look to display, a clothes total and a cover
 * address. Each class names its fields once, in ListFields: Encode runs that list with a writer
 * over a const object, and Decode runs it with a reader over a mutable one, so the keys of both
 * directions cannot drift apart.
 */
#include "game/home/records/CollectionProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::shared_ptr<PlayerLook> CollectionLookData::DisplayedLook() const
{
    auto look = std::make_shared<PlayerLook>();
    // Collectable ids {5, 9} over base clothes {2} are added as 5, 9, 2. Without a base look,
    // tucking and hair variant keep the defaults of PlayerLook.
    for (const int id : CollectableClothes)
        look->Clothes.Add(id);
    if (BaseLook) {
        for (const int id : BaseLook->Clothes)
            look->Clothes.Add(id);
        look->Tucking = BaseLook->Tucking;
        look->HairColorVariant = BaseLook->HairColorVariant;
    }
    return look;
}

void CollectionLookData::ListFields(auto&& fields, auto& self)
{
    fields("name", self.Name);
    fields("baseLook", self.BaseLook);
    fields("collectableClothes", self.CollectableClothes);
}

void CollectionLookData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool CollectionLookData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

int CollectionProfile::ClothesCount() const
{
    int count = 0;
    for (const auto& look : Looks)
        count += static_cast<int>(look->CollectableClothes.size());
    return count;
}

std::string CollectionProfile::CoverAddress() const
{
    return Format("Thumbs.Collections.{0}", ProfileId);
}

void CollectionProfile::ListFields(auto&& fields, auto& self)
{
    fields("looks", self.Looks);
    fields("reward", self.Reward);
    fields("gachaClothes", self.GachaClothes);
}

void CollectionProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool CollectionProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    // A look without a name is numbered from 1 after its collection: the second look of "Summer"
    // becomes "Summer 2". A later Encode writes that name out. The entries must not be null.
    for (std::size_t i = 0; i < Looks.size(); ++i)
        if (Looks[i]->Name.empty())
            Looks[i]->Name = Format("{0} {1}", Name, i + 1);
    return true;
}

} // namespace Quorvel::Game
