#include "game/home/records/CollectionProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

std::shared_ptr<PlayerLook> CollectionLookData::DisplayedLook() const
{
    auto look = std::make_shared<PlayerLook>();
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

void CollectionLookData::Encode(IEncoder& coder) const
{
    coder.Add("name", Name);
    coder.Add("baseLook", BaseLook);
    coder.Add("collectableClothes", CollectableClothes);
}

bool CollectionLookData::Decode(IDecoder& coder)
{
    coder.Get("name", Name);
    coder.Get("baseLook", BaseLook);
    coder.Get("collectableClothes", CollectableClothes);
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

void CollectionProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("looks", Looks);
    coder.Add("reward", Reward);
    coder.Add("gachaClothes", GachaClothes);
}

bool CollectionProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    coder.Get("looks", Looks);
    coder.Get("reward", Reward);
    coder.Get("gachaClothes", GachaClothes);
    for (std::size_t i = 0; i < Looks.size(); ++i)
        if (Looks[i]->Name.empty())
            Looks[i]->Name = Format("{0} {1}", Name, i + 1);
    return true;
}

} // namespace Quorvel::Game
