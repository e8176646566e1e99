#pragma once

#include "data/profiles/ClothesProfile.h"
#include "game/closet/records/ClothesSelectionManager.h"

namespace Quorvel::Game {

/// What a cell of the closet needs to show one item.
struct ClothesItemCellData
{
    std::shared_ptr<ClothesProfile> Profile;
    std::shared_ptr<ClothesSelectionManager> SelectionManager;
    /// The main tags of the challenge that is being dressed for.
    std::vector<std::string> PrimaryTagRequirements;
    bool IsSeasonal = false;
    /// It is in the style in fashion, and so costs its price times the multiplier.
    bool IsRecommended = false;
    float RecommendedPriceMultiplier = 0;

    /// What a tutorial finds the cell by.
    std::string ToString() const { return std::to_string(Profile->ProfileId); }
};

} // namespace Quorvel::Game
