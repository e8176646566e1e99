/*
 * Turns resource collections, a subtheme profile or a voting reward table into lists of cell
 * records, and keeps no state between calls. Amounts makes the currency records, Garment the
 * clothing ones and GemsAt the two gem steps of a runway. The overload that takes a
 * GameSystemProvider picks the voting table and hands over to the one that builds the list.
 */
#include "ui/widgets/rewards/RewardsUtility.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/utility/Format.h"
#include "data/player/InventoryState.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/voting/records/VotingRewardsData.h"

#include <algorithm>

namespace Quorvel::Game::RewardsUtility {
namespace {

std::vector<RewardCellData> Amounts(const ResourceCollection& resources,
                                    std::initializer_list<const GameResource*> kinds)
{
    std::vector<RewardCellData> cells;
    // The cells follow the order of the kinds, and a kind with nothing to give is left out: 50
    // coins, 0 gems and 3 stamina make two cells.
    for (const GameResource* kind : kinds)
        if (const int amount = resources.GetAmountForResource(*kind); amount > 0)
            cells.push_back({.Name = kind->Name, .SpriteAddress = kind->LargeSpriteName, .Amount = amount});
    return cells;
}

RewardCellData Garment(int id)
{
    // The sprite name is a pattern that takes the id. Amount stays at its default of 1, so the
    // cell passes RewardsLayout's check for a positive amount.
    return {.Name = GameResource::Clothes.Name,
            .SpriteAddress = Format(GameResource::Clothes.LargeSpriteName, id),
            .ClothId = id};
}

RunwayRewardCellData GemsAt(double score, int amount, std::string spriteAddress)
{
    return {.RewardName = GameResource::Gems.Name,
            .SpriteAddress = std::move(spriteAddress),
            .Score = static_cast<float>(score),
            .Amount = amount};
}

} // namespace

std::vector<RewardCellData> GetPopupAnimationCellData(const ResourceCollection& resources)
{
    auto cells = Amounts(
        resources, {&GameResource::Coins, &GameResource::Gems, &GameResource::Stamina, &GameResource::GachaCoins});
    for (const int id : resources.Clothes)
        cells.push_back(Garment(id));
    return cells;
}

std::vector<RewardCellData> GetApplyRewardCellData(const ResourceCollection& rewards)
{
    return Amounts(rewards, {&GameResource::Coins, &GameResource::GachaCoins});
}

std::vector<RewardCellData> GetSubthemeCellData(const DuelSubthemeProfile& profile, bool resourcesCollected,
                                                bool completed, const InventoryState& inventory)
{
    const bool mini = profile.IsMinivoteSubtheme();
    // Gacha coins stand for the pack once its resources are collected, and for a mini subtheme
    // from the start; otherwise gems do. Amount is not set below, so it stays 1 whatever the pack
    // holds.
    const bool gacha = resourcesCollected || mini;
    const char* pack = mini    ? "Icons.Resource.Reward"
                       : gacha ? "Icons.Resource.SubthemeGacha"
                               : "Icons.Resource.SubthemeRewardPack";
    std::vector<RewardCellData> cells{{.Name = (gacha ? GameResource::GachaCoins : GameResource::Gems).Name,
                                       .SpriteAddress = pack,
                                       .DetailView = true,
                                       .Overlay = !completed,
                                       .IsMinivoting = mini}};
    for (const int id : profile.Collection) {
        RewardCellData& cell = cells.emplace_back(Garment(id));
        cell.Collected = inventory.IsClothItemOwned(id);
        cell.DetailView = true;
        // Unlike the pack's, this overlay depends on neither completion nor ownership.
        cell.Overlay = true;
    }
    return cells;
}

std::vector<RunwayRewardCellData> GetRunwayRewardsCellData(const VotingRewardsData& table,
                                                           const OrderedDictionary<int, float>& rewards,
                                                           const InventoryState& inventory)
{
    double topScore = 0, lowestScore = 0;
    ResourceCollection topReward;
    int fewestGems = 0;
    table.GetMaxThresholdAndReward(topScore, topReward);
    table.GetMinimumScoreAndAmountForResource(GameResource::Gems, lowestScore, fewestGems);

    std::vector<RunwayRewardCellData> cells;
    for (const auto& [id, score] : rewards) {
        const bool owned = inventory.IsClothItemOwned(id);
        const RewardCellData garment = Garment(id);
        // Amount is 0 here, though Garment leaves it at 1, and the overlay is the reverse of the
        // collected mark.
        cells.push_back({garment.Name, garment.SpriteAddress, owned, !owned, score, id, 0});
    }
    // Built from the end, which also puts the later of two equal scores first.
    std::ranges::stable_sort(cells, {}, &RunwayRewardCellData::Score);
    // The lowest goes in before the highest because the reversal swaps them. With garment A at 10
    // and B and C at 20, the list turns from A, B, C, lowest, highest into highest, lowest, C, B,
    // A.
    cells.push_back(GemsAt(lowestScore, fewestGems, GameResource::Gems.LargeSpriteName));
    cells.push_back(GemsAt(topScore, topReward.Gems, "Icons.Resource.Gems_2"));
    std::ranges::reverse(cells);
    return cells;
}

std::vector<RunwayRewardCellData>
GetRunwayRewardsCellData(int challengeId, const OrderedDictionary<int, float>& rewards, GameSystemProvider& systems)
{
    const ParametersData& parameters = systems.GetParametersData();
    const bool mini = ProfileUtility::IsMiniVoting(systems.GetProfileLinker(), challengeId);
    const auto& table = mini ? parameters.MiniVotingRewards : parameters.VotingRewards;
    // Without a table a default one stands in, so the garments are still listed after two gem
    // cells.
    return GetRunwayRewardsCellData(table ? *table : VotingRewardsData(), rewards, systems.GetGameState().Inventory());
}

} // namespace Quorvel::Game::RewardsUtility
