/*
 * Answers what a duel score pays from tables keyed by score. The lookups by score share one
 * helper, which yields nothing when the table has no matching key, and each caller turns that into
 * its own empty answer.
 */
#include "game/duels/records/DuelRewardsData.h"

#include "core/codec/Codec.h"
#include "core/utility/CollectionUtility.h"

namespace Quorvel::Game {

namespace {

template <class T>
std::optional<T> EntryFor(const std::map<double, T>& table, double score)
{
    const auto entry = table.find(CollectionUtility::GetClosestRoundedKey(table, score));
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace

ResourceCollection DuelRewardsData::GetResourcesForScore(double score, bool didWin) const
{
    ResourceCollection resources;
    // Without an entry the collection stays empty, so a caller never has to test for a missing
    // one.
    if (const auto entry = EntryFor(didWin ? ResourcesWin : ResourcesLose, score))
        resources.Add(*entry);
    return resources;
}

std::optional<RewardItemChances> DuelRewardsData::GetItemChanceForScore(double score) const
{
    return EntryFor(ItemChances, score);
}

int DuelRewardsData::GetFollowersBasisForScore(double score, bool didWin) const
{
    return EntryFor(didWin ? FollowersBasisWin : FollowersBasisLose, score).value_or(0);
}

int DuelRewardsData::GetMaxGachaCoinsWin() const
{
    // The map is sorted by key, so its last entry is the one for the highest score.
    return ResourcesWin.empty() ? 0 : ResourcesWin.rbegin()->second.GachaCoins;
}

bool DuelRewardsData::Decode(IDecoder& coder)
{
    coder.Get("resourcesWin", ResourcesWin);
    coder.Get("resourcesLose", ResourcesLose);
    coder.Get("itemChances", ItemChances);
    coder.Get("followersBasisWin", FollowersBasisWin);
    coder.Get("followersBasisLose", FollowersBasisLose);
    return true;
}

} // namespace Quorvel::Game
