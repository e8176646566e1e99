#pragma once

#include "data/profiles/ClothesProfile.h"
#include "data/tunables/RewardItemChances.h"

namespace Quorvel::Game {

/// Draws one of the candidates that the player does not own, or null. Each value tier has a lot for each whole percent
/// of its chance, and the rest of a hundred are blanks. `wholePercent` says how a chance counts against the blanks.
std::shared_ptr<ClothesProfile> DrawUnownedPrize(const GameSystemProvider& systems, const std::vector<int>& candidates,
                                                 const RewardItemChances& chances, int (*wholePercent)(double));

} // namespace Quorvel::Game
