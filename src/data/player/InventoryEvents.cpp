/*
 * Builds the requests that report clothes bought, worn clothes reset, and the attempts at either
 * that were not paid for. The successful ones name the clothes beside the analytics; the others
 * carry analytics alone.
 */
#include "data/player/InventoryEvents.h"

#include "core/codec/IEncoder.h"

namespace Quorvel::Game {

// The base is built before the members, so the payload must copy the ids rather than move them:
// Clothes still reads the parameter afterwards. Category stays out of the payload.
ClothesBoughtEvent::ClothesBoughtEvent(const Object* sender, std::vector<int> clothes, std::string category,
                                       PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::ClothesBought,
                        {{"clothes", clothes}, {"analytics", std::move(analytics)}}),
      Clothes(clothes), Category(std::move(category))
{
}

void ClothesBoughtEvent::Encode(IEncoder& coder) const
{
    if (Clothes.size() == 1)
        coder.Add("category", Category);
}

ClothesNotBoughtEvent::ClothesNotBoughtEvent(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::ClothesNotBought, {{"analytics", std::move(analytics)}})
{
}

ResetUnwornEvent::ResetUnwornEvent(const Object* sender, int clothesId, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::ResetUnworn,
                        {{"clothesId", clothesId}, {"analytics", std::move(analytics)}}),
      ClothesId(clothesId)
{
}

ResetUnwornNotBoughtEvent::ResetUnwornNotBoughtEvent(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::ResetUnwornNotBought, {{"analytics", std::move(analytics)}})
{
}

} // namespace Quorvel::Game
