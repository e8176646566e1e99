/*
 * Saves and loads a set of collection ids with its gacha id and optional pack price; the base
 * profile's part goes first in both directions, and one field list serves both.
 */
#include "game/home/records/CollectionSetProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void CollectionSetProfile::ListFields(auto&& fields, auto& self)
{
    fields("collections", self.Collections);
    fields("gacha", self.Gacha);
    fields("gachaPackPrice", self.GachaPackPrice);
}

void CollectionSetProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    ListFields(FieldWriter(coder), *this);
}

bool CollectionSetProfile::Decode(IDecoder& coder)
{
    BaseProfile::Decode(coder);
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
