/*
 * Supplies the names of sounds that depend on the date, a random number or a count of stars. The
 * names carry no address prefix, as SoundManager adds that when it plays them.
 */
#include "app/audio/SoundParameters.h"

#include "core/time/GameTime.h"
#include "host/base/Numbers.h"
#include "host/base/Random.h"

#include <algorithm>
#include <chrono>

namespace Quorvel::Game {
namespace {

std::string EitherTake(const char* name)
{
    return name + std::to_string(Random::Range(1, 3));
}

} // namespace

std::string SoundParameters::MainMusicClip()
{
    return IsHolidayTime() ? ChristmasMusicClip : "Main";
}

std::string SoundParameters::RewardShine()
{
    return EitherTake("RewardShine");
}

std::string SoundParameters::RewardShineSmall()
{
    return EitherTake("RewardShineSmall");
}

std::string SoundParameters::ClothesFolding()
{
    return EitherTake("ClothesFolding");
}

std::vector<std::string> SoundParameters::StarRewardSounds(int stars)
{
    constexpr int TopNote = 5;
    std::vector<std::string> names;
    // Fewer stars start higher, and all end on the top note: 3 stars give notes 3, 4 and 5. Zero
    // or less gives none, and more than five counts as five.
    for (int note = TopNote + 1 - std::clamp(stars, 0, TopNote); note <= TopNote; ++note)
        names.push_back("StarReward" + std::to_string(note));
    return names;
}

bool SoundParameters::IsHolidayTime()
{
    using namespace std::chrono;
    const year_month_day today{floor<days>(sys_seconds(seconds(ToInt64(GameTime::Current()))))};
    // True from 1 December to 15 January inclusive, by the UTC date.
    return today.month() == December || (today.month() == January && today.day() < 16d);
}

} // namespace Quorvel::Game
