#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

/// What one RewardCell shows.
struct RewardCellData
{
    static constexpr const char* TrophyName = "Trophy";

    /// A GameResource's name, or TrophyName.
    std::string Name;
    std::string SpriteAddress;
    int Amount = 1;
    /// The player owns it already.
    bool Collected = false;
    /// 0 unless it is a garment.
    int ClothId = 0;
    /// A tap opens the reward's popup.
    bool DetailView = false;
    bool Overlay = false;
    bool IsMinivoting = false;

    /// A list that is built again keeps the cells whose key has stayed the same.
    std::string CellKey() const;
};

/// What one cell of a runway challenge's rewards shows.
struct RunwayRewardCellData
{
    std::string RewardName;
    std::string SpriteAddress;
    bool Collected = false;
    bool Overlay = false;
    /// The score at which it is won.
    float Score = 0;
    /// 0 unless it is a garment.
    int ClothId = 0;
    int Amount = 0;
};

} // namespace Quorvel::Game
