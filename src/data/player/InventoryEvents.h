#pragma once

#include "core/codec/Encodable.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

struct ClothesBoughtEvent : WorkerRequestData, IEncodable
{
    ClothesBoughtEvent(const Object* sender, std::vector<int> clothes, std::string category, PayloadMap analytics);

    const std::vector<int> Clothes;
    /// Of the first item.
    const std::string Category;

    /// For event conditions: the category, when a single item was bought.
    void Encode(IEncoder& coder) const override;
};

struct ClothesNotBoughtEvent : WorkerRequestData
{
    ClothesNotBoughtEvent(const Object* sender, PayloadMap analytics);
};

/// The player paid for a worn item to count as new again.
struct ResetUnwornEvent : WorkerRequestData
{
    ResetUnwornEvent(const Object* sender, int clothesId, PayloadMap analytics);

    const int ClothesId;
};

struct ResetUnwornNotBoughtEvent : WorkerRequestData
{
    ResetUnwornNotBoughtEvent(const Object* sender, PayloadMap analytics);
};

} // namespace Quorvel::Game
