/*
 * Finds what a score earns from its band in three tables, and works back from a reward to the
 * score where it starts. The lookups by score share BandFor. The reverse ones walk a table in key
 * order, where the key before a band's own is that band's start. Decode fills the tables they
 * read.
 */
#include "game/voting/records/VotingRewardsData.h"

#include "core/codec/Codec.h"
#include "core/utility/CollectionUtility.h"

namespace Quorvel::Game {

namespace {

template <class T>
std::optional<T> BandFor(const std::map<double, T>& table, double score)
{
    // An empty table has no key to find, so it gives nullopt whatever key the helper returns.
    const auto band = table.find(CollectionUtility::GetLowestKeyOverThreshold(table, score));
    return band == table.end() ? std::nullopt : std::optional(band->second);
}

} // namespace

ResourceCollection VotingRewardsData::GetResourcesForScore(double score) const
{
    ResourceCollection resources;
    if (const auto band = BandFor(Resources, score))
        resources.Add(*band);
    return resources;
}

std::optional<RewardItemChances> VotingRewardsData::GetItemChanceForScore(double score) const
{
    return BandFor(ItemChances, score);
}

int VotingRewardsData::GetFollowersBasisForScore(double score) const
{
    return BandFor(FollowersBasis, score).value_or(0);
}

bool VotingRewardsData::GetMinimumScoreAndAmountForResource(const GameResource& resource, double& score,
                                                            int& amount) const
{
    score = 0;
    for (const auto& [end, reward] : Resources) {
        amount = reward.GetAmountForResource(resource);
        if (amount > 0)
            return true;
        // The key just passed is where the next band begins: with keys 10 and 20 and the resource
        // only under 20, the score is 10.
        score = end;
    }
    score = 0;
    amount = 0;
    return false;
}

double VotingRewardsData::GetMinimumScoreForTier(std::string_view tier) const
{
    double start = 0;
    for (const auto& [end, chances] : ItemChances) {
        if ((tier == "lowTier" && chances.LowTier > 0) || (tier == "midTier" && chances.MidTier > 0) ||
            (tier == "highTier" && chances.HighTier > 0))
            break;
        start = end;
    }
    // A tier name other than the three matches no band. An empty table gives 0.
    return start;
}

void VotingRewardsData::GetMaxThresholdAndReward(double& score, ResourceCollection& resources) const
{
    // The last band starts at the second largest key: for keys 10, 20 and 30 that is 20, with the
    // reward stored under 30.
    score = Resources.size() < 2 ? 0 : std::next(Resources.rbegin())->first;
    resources = {};
    if (!Resources.empty())
        resources.Add(Resources.rbegin()->second);
}

bool VotingRewardsData::Decode(IDecoder& coder)
{
    coder.Get("resources", Resources);
    coder.Get("itemChances", ItemChances);
    coder.Get("followersBasis", FollowersBasis);
    return true;
}

} // namespace Quorvel::Game
