#include "game/home/records/GachaProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void GachaProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("rewards", Rewards);
    coder.Add("rewardProbabilities", RewardProbabilities);
    coder.Add("rewardCoefficient", RewardCoefficient);
}

bool GachaProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("rewards", Rewards);
    coder.Get("rewardProbabilities", RewardProbabilities);
    coder.Get("rewardCoefficient", RewardCoefficient);
    return hasId && HasIdInRange();
}

} // namespace Quorvel::Game
