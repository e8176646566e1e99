#include "game/closet/records/FilterElementData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void FilterElementData::Encode(IEncoder& coder) const
{
    coder.Add("name", Name);
    coder.Add("type", Type);
}

bool FilterElementData::Decode(IDecoder& coder)
{
    coder.Get("name", Name);
    coder.Get("type", Type);
    return true;
}

} // namespace Quorvel::Game
