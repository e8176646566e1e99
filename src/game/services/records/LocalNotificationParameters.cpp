/*
 * Reads the reminder settings key by key and returns true whatever it found, so the result does
 * not tell a caller that a key was absent.
 */
#include "game/services/records/LocalNotificationParameters.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

bool LocalNotificationParameters::Decode(IDecoder& coder)
{
    coder.Get("quietTimeStartHour", QuietTimeStartHour);
    coder.Get("quietTimeEndHour", QuietTimeEndHour);
    coder.Get("intervalSeconds", IntervalSeconds);
    coder.Get("startDelaySeconds", StartDelaySeconds);
    // Here the key and the field differ: votingResultData fills ResultData.
    coder.Get("votingResultData", ResultData);
    coder.Get("staminaData", StaminaData);
    coder.Get("retentionData", RetentionData);
    coder.Get("retentionIntervals", RetentionIntervals);
    coder.Get("dailyRewardsFallbackData", DailyRewardsFallbackData);
    coder.Get("dailyRewardsDailyData", DailyRewardsDailyData);
    return true;
}

} // namespace Quorvel::Game
