#pragma once

#include "core/prefs/PrefsParameter.h"

/// The preferences in which the server link keeps what the server last confirmed.
namespace Quorvel::Game::QGSPrefsParameter {

inline const PrefsParameter UDID{"QGS_UDID"};
inline const PrefsParameter AdID{"QGS_AdID"};
inline const PrefsParameter CountryCode{"QGS_CountryCode"};
inline const PrefsParameter LanguageCode{"QGS_LanguageCode"};
inline const PrefsParameter PushNotificationToken{"QGS_PushNotificationToken"};
inline const PrefsParameter TimeZoneOffset{"QGS_TimeZoneOffset"};
inline const PrefsParameter LastGameVersion{"QGS_LastGameVersion"};
inline const PrefsParameter LastUsernameReceived{"LastUsernameReceived"};

} // namespace Quorvel::Game::QGSPrefsParameter
