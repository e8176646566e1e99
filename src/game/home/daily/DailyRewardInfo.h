#pragma once

#include "data/player/ResourceCollection.h"

namespace Quorvel::Game {

/// How one reward of the calendar stands.
struct DailyRewardInfo
{
    ResourceCollection Reward;
    /// The day, from 0.
    int Index = 0;
    bool IsPremium = false;
    bool CanBeCollected = false;
    bool ShowCollected = false;
    /// It was missed.
    bool ShowNotCollected = false;
    /// It is behind the premium lock.
    bool ShowPremium = false;
    /// It is tomorrow's, and today's has been collected.
    bool ShowTimer = false;
    bool ShowOverlay = false;
    /// It is today's.
    bool BigIcon = false;
    /// A tap offers the premium row.
    bool OpenBuySubscription = false;
};

} // namespace Quorvel::Game
