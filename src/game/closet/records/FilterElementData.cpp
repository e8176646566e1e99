/*
 * Writes and reads a filter option through one list of fields, so that both directions use the
 * same keys in the same order.
 */
#include "game/closet/records/FilterElementData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void FilterElementData::ListFields(auto&& fields, auto& self)
{
    fields("name", self.Name);
    fields("type", self.Type);
}

void FilterElementData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool FilterElementData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
