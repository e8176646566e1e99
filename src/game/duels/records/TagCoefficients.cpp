/*
 * Looks up how much a clothing item's tag counts towards a challenge, from four tunable numbers
 * that stay 0 until they are read.
 */
#include "game/duels/records/TagCoefficients.h"

#include "core/codec/Codec.h"
#include "data/profiles/ClothesProfile.h"

#include <algorithm>

namespace Quorvel::Game {

float TagCoefficients::GetTagCoefficient(std::string_view tagName, bool isMainTag, const ClothesProfile& item) const
{
    // An item's primary tags are tried first, so a tag in both of its lists earns the primary
    // coefficient only.
    if (std::ranges::count(item.PrimaryDuelTags, tagName) > 0)
        return isMainTag ? EventMainItemMain : EventSideItemMain;
    if (std::ranges::count(item.SecondaryDuelTags, tagName) > 0)
        return isMainTag ? EventMainItemSide : EventSideItemSide;
    return 0;
}

bool TagCoefficients::Decode(IDecoder& coder)
{
    coder.Get("eventMainItemMain", EventMainItemMain);
    coder.Get("eventMainItemSide", EventMainItemSide);
    coder.Get("eventSideItemMain", EventSideItemMain);
    coder.Get("eventSideItemSide", EventSideItemSide);
    return true;
}

} // namespace Quorvel::Game
