/*
 * Checks that dates and whole records come back from the preferences as they were stored, and what
 * unreadable text gives. The tests share one key, so each writes its own value first.
 */
#include "core/prefs/GamePrefs.h"

#include "core/model/UserState.h"

#include <gmock/gmock.h>

namespace Quorvel::Core {
namespace {

using namespace std::chrono;

const PrefsParameter Key = GamePrefsParameter::SpecialOfferPopupLastShown(7);

TEST(GamePrefs, KeepsDatesToTheSecond)
{
    const DateTime time = sys_days(2024y / 3 / 5) + 14h + 7min + 9s;
    GamePrefs::SetDateTime(Key, time + 900ms);
    EXPECT_EQ(GamePrefs::GetString(Key), "05/03/2024 14:07:09");
    EXPECT_EQ(GamePrefs::GetDateTime(Key), time);

    // Text of the right shape still fails when the day or the hour does not exist.
    for (const char* text : {"", "soon", "31/02/2024 00:00:00", "05/03/2024 24:00:00"}) {
        GamePrefs::SetString(Key, text);
        EXPECT_EQ(GamePrefs::GetDateTime(Key), MinDateTime) << text;
    }
}

TEST(GamePrefs, KeepsRecordsWithTheirNumbersInFull)
{
    GamePrefs::SetString(Key, "");
    EXPECT_EQ(GamePrefs::GetObject<UserState>(Key), nullptr);

    UserState user;
    // Too large for 32 bits, and a float would turn it into 5000000512.
    user.GameStarted(5'000'000'499);
    GamePrefs::SetObject(Key, user);
    EXPECT_EQ(GamePrefs::GetObject<UserState>(Key)->LastGameStartTime(), 5'000'000'499);
}

} // namespace
} // namespace Quorvel::Core
