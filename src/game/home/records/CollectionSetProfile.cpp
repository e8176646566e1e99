#include "game/home/records/CollectionSetProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void CollectionSetProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("collections", Collections);
    coder.Add("gacha", Gacha);
    coder.Add("gachaPackPrice", GachaPackPrice);
}

bool CollectionSetProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    coder.Get("collections", Collections);
    coder.Get("gacha", Gacha);
    coder.Get("gachaPackPrice", GachaPackPrice);
    return true;
}

} // namespace Quorvel::Game
