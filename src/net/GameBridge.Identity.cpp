// Who this device is, as the frames tell the server.

#include "net/GameBridge.h"

#include "core/prefs/GamePrefs.h"
#include "host/device/Device.h"
#include "net/DeviceLocale.h"
#include "net/Identifier.h"
#include "net/QGSPrefsParameter.h"
#include "net/QGSUtility.h"

namespace Quorvel::Game {

BuildType GameBridge::GetBuildType()
{
    return BuildInfo::GetBuildType();
}

std::string GameBridge::GameVersion()
{
    return Device::Version();
}

// The device's id in full, read anew on each call. UDID stores at most its first 256 characters,
// so for a longer id the two differ.
std::string GameBridge::Idfv()
{
    return Device::Id();
}

std::string GameBridge::OperatingSystem()
{
    return Device::OperatingSystem();
}

std::string GameBridge::DeviceModel()
{
    return Device::Model();
}

bool GameBridge::IsReachable()
{
    return Device::IsNetworkReachable();
}

// The first call takes the device's id and stores it, and later calls return the stored one even
// if the device's id has changed since. While the device gives an empty id, the stored text stays
// empty and the next call tries again.
std::string GameBridge::UDID()
{
    if (GamePrefs::GetString(QGSPrefsParameter::UDID).empty())
        SetUDID(FreshUDID());
    return GamePrefs::GetString(QGSPrefsParameter::UDID);
}

void GameBridge::SetUDID(const std::string& udid)
{
    GamePrefs::SetString(QGSPrefsParameter::UDID, udid);
}

// Reads the stored identifier and starts no fetch. While it is empty, a frame's header leaves the
// identifier out.
std::string GameBridge::AdvertisingId()
{
    return GamePrefs::GetString(QGSPrefsParameter::AdID);
}

void GameBridge::SetAdvertisingId(const std::string& id)
{
    GamePrefs::SetString(QGSPrefsParameter::AdID, id);
}

// May differ from FreshCountryCode, since a change on the device does not reach the stored code
// until SetCountryCode is called.
std::string GameBridge::CountryCode()
{
    return GamePrefs::GetString(QGSPrefsParameter::CountryCode);
}

void GameBridge::SetCountryCode(const std::string& code)
{
    GamePrefs::SetString(QGSPrefsParameter::CountryCode, code);
}

std::string GameBridge::LanguageCode()
{
    return GamePrefs::GetString(QGSPrefsParameter::LanguageCode);
}

void GameBridge::SetLanguageCode(const std::string& code)
{
    GamePrefs::SetString(QGSPrefsParameter::LanguageCode, code);
}

std::string GameBridge::PushNotificationToken()
{
    return GamePrefs::GetString(QGSPrefsParameter::PushNotificationToken);
}

void GameBridge::SetPushNotificationToken(const std::string& token)
{
    GamePrefs::SetString(QGSPrefsParameter::PushNotificationToken, token);
}

// An offset that was never stored reads as 0, just like a stored offset of zero hours.
int GameBridge::TimeZoneOffset()
{
    return GamePrefs::GetInt(QGSPrefsParameter::TimeZoneOffset, 0);
}

void GameBridge::SetTimeZoneOffset(int hours)
{
    GamePrefs::SetInt(QGSPrefsParameter::TimeZoneOffset, hours);
}

std::string GameBridge::FreshUDID()
{
    return Identifier::UDID();
}

std::string GameBridge::FreshCountryCode()
{
    return DeviceLocale::CountryCode();
}

std::string GameBridge::FreshLanguageCode()
{
    return DeviceLocale::LanguageCode();
}

// Whole hours only, so a zone such as UTC+5:30 cannot be told exactly.
int GameBridge::FreshTimeZoneOffset()
{
    return QGSUtility::GetTimeZoneOffsetInHours();
}

// Until the identifier is marked as fetched, a call only does the fetch and does not run the
// callback. After that the callback runs before this returns.
void GameBridge::GetFreshAdvertisingId(const Action<const std::string&>& callback)
{
    Identifier::FetchAdId(callback);
}

} // namespace Quorvel::Game
