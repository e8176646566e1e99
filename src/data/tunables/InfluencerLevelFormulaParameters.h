#pragma once

#include "core/codec/Encodable.h"

namespace Quorvel::Game {

/// The constants behind the followers that a level takes and the reward that it gives.
struct InfluencerLevelFormulaParameters : IDecodable
{
    float X = 0;
    float Y = 0;
    float Z = 0;
    int GemsBase = 0;
    int StaminaBase = 0;

    /// Without a formula nobody levels up.
    bool IsDefined() const { return X > 0; }
    /// The count that must be exceeded to leave the level. It stops at the largest int.
    int GetTotalFollowersToNextLevel(int currentLevel) const;
    /// 0 at the level's start and 1 at its end, or at the top level.
    float GetNormalizedFollowersForCurrentLevel(int currentLevel, int currentFollowers, int maxLevel) const;
    /// 1 when there is nothing between the two.
    static float ProgressBetween(int start, int end, int followers);

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
