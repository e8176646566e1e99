/*
 * Builds a cycle in two steps. GenerateDailyRewardsData draws the clothes and fillers once, and
 * CreateFromData lays them into the templates each time a profile is needed. Both must pick the
 * slots with IsClothingSlot and take the free row before the premium one, because the rows share
 * one list of fillers.
 */
#include "game/home/daily/DynamicDailyRewardsProfile.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryState.h"
#include "data/tunables/ParametersData.h"
#include "game/home/records/DailyRewardsState.h"

namespace Quorvel::Game {

namespace {

using Row = std::vector<ResourceCollection>;

bool IsClothingSlot(const ResourceCollection& slot)
{
    return slot.IsEmpty() || !slot.Clothes.IsEmpty();
}

} // namespace

DynamicDailyRewardData DynamicDailyRewardsProfile::GenerateDailyRewardsData(int profileId,
                                                                            const GameSystemProvider& systems)
{
    const ParametersData& parameters = systems.GetParametersData();
    const InventoryState& inventory = systems.GetGameState().Inventory();
    DynamicDailyRewardData data;

    // The pool is passed by value, so owned and drawn ids leave the copy and not the parameters.
    // No id is drawn twice for a row if the pool lists it twice.
    const auto draw = [&](const Row& row, std::vector<int> pool) {
        std::erase_if(pool, [&](int id) { return inventory.IsClothItemOwned(id); });
        std::vector<int> chosen;
        for (auto slots = std::ranges::count_if(row, IsClothingSlot); slots > 0; --slots) {
            if (pool.empty()) {
                // An empty pool stays empty, so fillers follow all the clothes of a row: 5 slots
                // and 3 unowned items give 3 clothes, then 2 fillers.
                data.FillerRewards.push_back(CollectionUtility::RandomElement(parameters.FillerDailyRewardsPool));
            } else {
                chosen.push_back(CollectionUtility::RandomElement(pool));
                std::erase(pool, chosen.back());
            }
        }
        return chosen;
    };
    data.ProfileId = profileId;
    data.FreeDailyRewardClothes = draw(parameters.FreeDailyRewardsTemplate, parameters.FreeDailyRewardsClothesPool);
    data.PremiumDailyRewardClothes =
        draw(parameters.PremiumDailyRewardsTemplate, parameters.PremiumDailyRewardsClothesPool);
    data.ThumbnailId = data.PremiumDailyRewardClothes.empty() ? 0 : data.PremiumDailyRewardClothes.front();
    return data;
}

std::shared_ptr<DynamicDailyRewardsProfile>
DynamicDailyRewardsProfile::CreateFromData(const DynamicDailyRewardData& data, const GameSystemProvider& systems)
{
    // Kept outside the lambda, so the premium row goes on where the free row stopped.
    auto filler = data.FillerRewards.begin();
    const auto fill = [&](Row row, const std::vector<int>& clothes) {
        auto item = clothes.begin();
        for (ResourceCollection& slot : row) {
            if (!IsClothingSlot(slot))
                continue;
            // Drops the template's own clothes. The slot stays empty if both lists have run out.
            slot = {};
            if (item != clothes.end()) {
                // An id of 0 or less uses up its slot and leaves it empty.
                if (const int id = *item++; id > 0)
                    slot.Clothes.Add(id);
            } else if (filler != data.FillerRewards.end()) {
                slot = *filler++;
            }
        }
        return row;
    };

    const ParametersData& parameters = systems.GetParametersData();
    auto profile = std::make_shared<DynamicDailyRewardsProfile>();
    profile->ProfileId = data.ProfileId;
    profile->FreeDailyRewards = fill(parameters.FreeDailyRewardsTemplate, data.FreeDailyRewardClothes);
    profile->PremiumDailyRewards = fill(parameters.PremiumDailyRewardsTemplate, data.PremiumDailyRewardClothes);
    profile->ThumbnailId = data.ThumbnailId;
    return profile;
}

} // namespace Quorvel::Game
