#pragma once

#include "core/model/ModelBase.h"
#include "data/player/ResourceCollection.h"

namespace Quorvel::Game {

/// What was drawn for the clothing slots of a generated cycle.
class DynamicDailyRewardData : public IMultiSerializable
{
public:
    int ProfileId = 0;
    std::vector<int> FreeDailyRewardClothes;
    std::vector<int> PremiumDailyRewardClothes;
    /// For the slots that no garment was left for, the free row's first.
    std::vector<ResourceCollection> FillerRewards;
    int ThumbnailId = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// The daily rewards' part of the save.
class DailyRewardsState : public ModelBase, public IMultiSerializable
{
public:
    static constexpr int DEFAULT_PROFILE = 330001;

    /// Both hold day indexes.
    std::vector<int> FreeRewardsCollected;
    std::vector<int> PremiumRewardsCollected;
    /// The UTC midnight that began the cycle.
    int DayCycleStarted = 0;
    int CurrentDailyRewardsProfileId = DEFAULT_PROFILE;
    bool FeatureUnlocked = false;
    /// The premium row is open for this cycle.
    bool SubscriptionActive = false;
    /// Null until a cycle has been generated.
    std::shared_ptr<Game::DynamicDailyRewardData> DynamicDailyRewardData;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
