#pragma once

#include "core/containers/OrderedDictionary.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

namespace Quorvel::Game {

/// What a pack deals.
class GachaProfile : public BaseProfile
{
public:
    /// The base amount of each kind.
    ResourceCollection Rewards;
    /// In percent, for "clothes", "coins", "followers", "gems" and "stamina".
    OrderedDictionary<std::string, int> RewardProbabilities;
    /// How far an amount may stray from its base, as a share of it.
    float RewardCoefficient = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
