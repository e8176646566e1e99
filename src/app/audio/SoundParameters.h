#pragma once

#include <string>
#include <vector>

namespace Quorvel::Game {

/// The names of the game's music and effects.
struct SoundParameters
{
    /// The winter piece in holiday time.
    static std::string MainMusicClip();
    static constexpr const char* DuelMusicClip = "Duel";
    static constexpr const char* ChristmasMusicClip = "Christmas";

    /// Each call picks one of two takes.
    static std::string RewardShine();
    static std::string RewardShineSmall();
    static std::string ClothesFolding();

    static constexpr const char* FollowersCount = "FollowersCounting";
    static constexpr const char* OpenGachaPack = "PackOpen";
    static constexpr const char* StatusUp = "StatusIncrease";
    static constexpr const char* HUDResourceCollect = "RewardCurrencyCollect";
    static constexpr const char* CardShine = "CardShine";
    static constexpr const char* CardChimes = "CardChimes";
    static constexpr const char* TrophyCollect = "RewardCollectTrophy";
    static constexpr const char* InappPurchased = "InappPurchased";
    static constexpr const char* PVPCounting = "PvpCounting";
    static constexpr const char* PVPCharging = "PvpCharging";
    static constexpr const char* PVPLoss = "PvpLoss";
    static constexpr const char* PVPWin = "PvpWin";
    static constexpr const char* PVPMiniLoss = "PvpMiniLoss";
    static constexpr const char* PVPMiniWin = "PvpMiniWin";

    /// One note for each star, rising to the same top note however many there are.
    static std::vector<std::string> StarRewardSounds(int stars);

    /// From 1 December to 15 January, by the game clock in UTC.
    static bool IsHolidayTime();
};

} // namespace Quorvel::Game
