#pragma once

#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

#include <optional>

namespace Quorvel::Game {

/// One tab of the collections page, with the pack that fills it.
class CollectionSetProfile : public BaseProfile
{
public:
    std::vector<int> Collections;
    int Gacha = 0;
    /// Without one, no pack is on sale.
    std::optional<ResourceCollection> GachaPackPrice;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
