#pragma once

#include "data/player/ResourceCollection.h"
#include "data/profiles/BaseProfile.h"

namespace Quorvel::Game {

/// The two rows of one cycle of daily rewards, by day.
class DailyRewardsProfile : public BaseProfile
{
public:
    std::vector<ResourceCollection> FreeDailyRewards;
    std::vector<ResourceCollection> PremiumDailyRewards;
    /// The garment that the premium offer shows.
    int ThumbnailId = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
