#pragma once

#include "core/containers/OrderedDictionary.h"
#include "ui/widgets/rewards/RewardCellData.h"

#include <vector>

namespace Quorvel::Game {

class DuelSubthemeProfile;
class GameSystemProvider;
class InventoryState;
class ResourceCollection;
class VotingRewardsData;

/// Decides what a player sees of a reward, and in which order.
namespace RewardsUtility {

/// For a popup that collects them: coins, gems, stamina, gacha coins, then each garment.
std::vector<RewardCellData> GetPopupAnimationCellData(const ResourceCollection& resources);
/// For a submitted look: coins and gacha coins only.
std::vector<RewardCellData> GetApplyRewardCellData(const ResourceCollection& rewards);
/// The subtheme's pack, then its garments.
std::vector<RewardCellData> GetSubthemeCellData(const DuelSubthemeProfile& profile, bool resourcesCollected,
                                                bool completed, const InventoryState& inventory);
/// By the player's progress.
std::vector<RewardCellData> GetSubthemeCellData(const DuelSubthemeProfile& profile, GameSystemProvider& systems);
/// The most and the fewest gems, then the garments from the hardest to win. `rewards` gives each garment's score.
std::vector<RunwayRewardCellData> GetRunwayRewardsCellData(const VotingRewardsData& table,
                                                           const OrderedDictionary<int, float>& rewards,
                                                           const InventoryState& inventory);
/// With the table for this kind of challenge.
std::vector<RunwayRewardCellData>
GetRunwayRewardsCellData(int challengeId, const OrderedDictionary<int, float>& rewards, GameSystemProvider& systems);

} // namespace RewardsUtility

} // namespace Quorvel::Game
