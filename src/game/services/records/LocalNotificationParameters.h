#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"

namespace Quorvel::Game {

/// When the game may remind the player, and in which words.
class LocalNotificationParameters : public IDecodable
{
public:
    /// Both on the device's clock.
    int QuietTimeStartHour = 0;
    int QuietTimeEndHour = 0;
    int IntervalSeconds = 0;
    int StartDelaySeconds = 0;
    /// Follows the challenge's name.
    std::string ResultData;
    std::vector<std::string> StaminaData;
    std::vector<std::string> RetentionData;
    /// In hours from now.
    std::vector<int> RetentionIntervals;
    std::vector<std::string> DailyRewardsFallbackData;
    /// By day of the cycle, from 1.
    OrderedDictionary<int, std::string> DailyRewardsDailyData;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
