/*
 * Checks how rewards are turned into lists of cell data, without any scene. Each test builds a
 * collection, subtheme or score table and calls RewardsUtility. Each() then picks one field out of
 * the cells, so that order and content are compared column by column.
 */
#include "ui/widgets/rewards/RewardsUtility.h"
#include "data/player/InventoryState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/voting/records/VotingRewardsData.h"

#include <gmock/gmock.h>

namespace Quorvel::Game {
namespace {

using testing::ElementsAre;

// Copies the field that the member pointer names from every cell, in order; no cells give an empty
// list.
template <class Cell, class Field>
std::vector<Field> Each(const std::vector<Cell>& cells, Field Cell::*field)
{
    std::vector<Field> values;
    for (const Cell& cell : cells)
        values.push_back(cell.*field);
    return values;
}

TEST(RewardsUtilityTest, PopupsListWhatCanBeCollected)
{
    const ResourceCollection reward(
        {.Gems = 5, .Coins = 50, .Tickets = 3, .Followers = 9, .GachaCoins = 1, .Clothes = {12, 11}});
    // Tickets and followers get no cell. Coins lead, then gems and gacha coins, and the garments
    // keep the order in which they were given, 12 before 11, with an amount of 1 each.
    const auto cells = RewardsUtility::GetPopupAnimationCellData(reward);
    EXPECT_THAT(Each(cells, &RewardCellData::SpriteAddress),
                ElementsAre("Icons.Resource.CashLarge", "Icons.Resource.GemsLarge", "Icons.InApp.Gacha_Coin_1",
                            "Thumbs.12", "Thumbs.11"));
    EXPECT_THAT(Each(cells, &RewardCellData::Amount), ElementsAre(50, 5, 1, 1, 1));
    EXPECT_THAT(Each(RewardsUtility::GetApplyRewardCellData(reward), &RewardCellData::Name),
                ElementsAre("Coins", "Gacha"));
}

TEST(RewardsUtilityTest, ASubthemesPackChangesOnceItsResourcesArePaid)
{
    const InventoryState inventory;
    DuelSubthemeProfile subtheme;
    subtheme.Challenges = {1};
    subtheme.VotingChallengeId = 2;
    subtheme.Collection = {11};
    // Captures the subtheme by reference, so clearing its challenges below affects the next call.
    const auto pictures = [&](bool paid) {
        return Each(RewardsUtility::GetSubthemeCellData(subtheme, paid, false, inventory),
                    &RewardCellData::SpriteAddress);
    };
    EXPECT_THAT(pictures(false), ElementsAre("Icons.Resource.SubthemeRewardPack", "Thumbs.11"));
    EXPECT_THAT(pictures(true), ElementsAre("Icons.Resource.SubthemeGacha", "Thumbs.11"));
    subtheme.Challenges.clear();
    EXPECT_THAT(pictures(false), ElementsAre("Icons.Resource.Reward", "Thumbs.11"));
}

TEST(RewardsUtilityTest, RunwayGarmentsFollowTheGemsFromTheHardestToWin)
{
    VotingRewardsData table;
    table.Resources = {{100, {}}, {400, ResourceCollection({.Gems = 2})}, {900, ResourceCollection({.Gems = 9})}};
    const auto cells =
        RewardsUtility::GetRunwayRewardsCellData(table, {{11, 300}, {12, 500}, {13, 500}}, InventoryState());
    EXPECT_THAT(Each(cells, &RunwayRewardCellData::ClothId), ElementsAre(0, 0, 13, 12, 11));
    // Gems carry the bound of the row before theirs: the 9 gems listed at 900 show 400, and the 2
    // at 400 show 100. The row without resources supplies that 100 but gets no cell. Garments
    // follow by falling score, and of the two at 500 the later entry comes first.
    EXPECT_THAT(Each(cells, &RunwayRewardCellData::Score), ElementsAre(400, 100, 500, 500, 300));
    EXPECT_THAT(Each(cells, &RunwayRewardCellData::Amount), ElementsAre(9, 2, 0, 0, 0));
}

} // namespace
} // namespace Quorvel::Game
