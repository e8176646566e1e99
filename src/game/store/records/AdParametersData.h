#pragma once

#include "core/containers/OrderedDictionary.h"
#include "data/progression/RequirementsCollection.h"

#include <optional>

namespace Quorvel::Game {

/// The videos that may be watched in a day, for each resource.
class RewardedVideoLimits : public IDecodable
{
public:
    int AdGemsLimit = 0;
    int AdCashLimit = 0;
    int AdStaminaLimit = 0;
    int AdTicketsLimit = 0;

    bool Decode(IDecoder& coder) override;
};

/// The ads that one kind of player gets.
class AdUserCategory : public IDecodable
{
public:
    RewardedVideoLimits RewardedVideoLimit;
    int Interstitials = 0;
    int OfferWall = 0;

    bool Decode(IDecoder& coder) override;
};

/// The ads for the players whom one kind of campaign brought in.
class AdCampaignCategory : public IDecodable
{
public:
    /// For "spender", "nonPayingAds" and "noAds".
    OrderedDictionary<std::string, AdUserCategory> AdUserCategories;

    bool Decode(IDecoder& coder) override;
};

/// Who is offered videos, and how many.
class AdParametersData : public IDecodable
{
public:
    bool AdsEnabled = false;
    /// From when a player who has never paid gets ads.
    std::optional<RequirementsCollection> Requirement;
    /// For "AdMon" and "NotAdMon".
    OrderedDictionary<std::string, AdCampaignCategory> AdCampaignCategories;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
