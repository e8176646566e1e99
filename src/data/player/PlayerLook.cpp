/*
 * Holds an outfit as clothes ids, a tucking flag and a hair colour variant, compares it by content
 * and passes it through the codec under three keys that Encode and Decode share.
 */
#include "data/player/PlayerLook.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

PlayerLook::PlayerLook(OrderedSet<int> clothes, bool tucking, int hairColorVariant)
    : Clothes(std::move(clothes)), Tucking(tucking), HairColorVariant(hairColorVariant)
{
}

bool PlayerLook::Equals(const PlayerLook* other) const
{
    // A null look is never equal.
    return other && Clothes == other->Clothes && Tucking == other->Tucking &&
           HairColorVariant == other->HairColorVariant;
}

std::string PlayerLook::ToString() const
{
    std::string text = " ";
    for (const int id : Clothes)
        text += std::to_string(id) + ' ';
    return text;
}

void PlayerLook::Encode(IEncoder& coder) const
{
    coder.Add("clothes", Clothes);
    coder.AddIfSet("tucking", Tucking);
    // A negative variant goes out as 0, the value for none.
    coder.AddIfSet("hairColorVariant", std::max(0, HairColorVariant));
}

bool PlayerLook::Decode(IDecoder& coder)
{
    coder.Get("clothes", Clothes);
    coder.Get("tucking", Tucking);
    coder.Get("hairColorVariant", HairColorVariant);
    return true;
}

} // namespace Quorvel::Game
