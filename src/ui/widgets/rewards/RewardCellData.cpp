/*
 * Builds the key from five fields; a change in SpriteAddress, DetailView or IsMinivoting alone
 * leaves it equal.
 */
#include "ui/widgets/rewards/RewardCellData.h"

#include <fmt/format.h>

namespace Quorvel::Game {

std::string RewardCellData::CellKey() const
{
    return fmt::format("{} {} {} {} {}", Name, ClothId, Amount, Collected, Overlay);
}

} // namespace Quorvel::Game
