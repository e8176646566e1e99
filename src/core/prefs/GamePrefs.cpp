/*
 * Stores typed values in the host's Preferences under the text of their key. Numbers and strings
 * pass straight through, while dates and objects travel as strings: SetDateTime writes a fixed
 * layout that GetDateTime parses back, and SetObject writes the encoder's text, which TryDecode
 * reads for GetObject.
 */
#include "core/prefs/GamePrefs.h"

#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "host/device/Preferences.h"

#include <cstdio>

namespace Quorvel::Core {

void GamePrefs::SetInt(const PrefsParameter& key, int value)
{
    Preferences::SetInt(key.ToString(), value);
}

int GamePrefs::GetInt(const PrefsParameter& key, int fallback)
{
    return Preferences::GetInt(key.ToString(), fallback);
}

void GamePrefs::SetFloat(const PrefsParameter& key, float value)
{
    Preferences::SetFloat(key.ToString(), value);
}

float GamePrefs::GetFloat(const PrefsParameter& key, float fallback)
{
    return Preferences::GetFloat(key.ToString(), fallback);
}

void GamePrefs::SetString(const PrefsParameter& key, std::string value)
{
    Preferences::SetString(key.ToString(), std::move(value));
}

std::string GamePrefs::GetString(const PrefsParameter& key, std::string fallback)
{
    return Preferences::GetString(key.ToString(), std::move(fallback));
}

void GamePrefs::SetDateTime(const PrefsParameter& key, DateTime value)
{
    const auto date = CalendarDateOf(value);
    const auto time = TimeOfDay(value);
    // Day first and padded with zeros: 5 March 2024, 07:08:09 is stored as "05/03/2024 07:08:09".
    // GetDateTime's pattern has to follow any change here, and dates already stored keep the old
    // layout.
    SetString(key, Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", static_cast<unsigned>(date.day()),
                          static_cast<unsigned>(date.month()), static_cast<int>(date.year()), time.hours().count(),
                          time.minutes().count(), time.seconds().count()));
}

DateTime GamePrefs::GetDateTime(const PrefsParameter& key)
{
    namespace chrono = std::chrono;

    unsigned day = 0, month = 0, hour = 0, minute = 0, second = 0;
    int year = 0;
    // A missing key gives an empty text, for which sscanf returns EOF rather than 6, so it ends as
    // MinDateTime below.
    const int fieldsRead =
        std::sscanf(GetString(key).c_str(), "%2u/%2u/%4d %2u:%2u:%2u", &day, &month, &year, &hour, &minute, &second);
    const auto date = chrono::year(year) / chrono::month(month) / chrono::day(day);
    // Building the date first does no harm, as chrono's calendar types can hold an impossible one.
    // For 31/02/2024 ok() is false and the result is MinDateTime.
    if (fieldsRead != 6 || year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return MinDateTime;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

void GamePrefs::SetObject(const PrefsParameter& key, const IEncodable& value)
{
    SetString(key, JSONEncoder::ToStoredString(value));
}

bool GamePrefs::TryDecode(const PrefsParameter& key, IDecodable& record)
{
    const std::string text = GetString(key);
    // A missing key and a stored empty text look the same here, and both make GetObject return its
    // fallback.
    if (text.empty())
        return false;
    JSONDecoder decoder(text);
    record.Decode(decoder);
    // Says that there was text to decode, not how much of the record it filled.
    return true;
}

bool GamePrefs::HasKey(const PrefsParameter& key)
{
    return Preferences::HasKey(key.ToString());
}

void GamePrefs::Delete(const std::string& key)
{
    Preferences::Delete(key);
}

void GamePrefs::DeleteAll()
{
    Preferences::DeleteAll();
}

} // namespace Quorvel::Core
