/*
 * Gives preference keys a type of their own, so that a bare string does not turn into a key
 * unnoticed: the constructor is explicit. The derived class adds names but no data, and its
 * constants and functions yield the base type, so both sets of keys go wherever a PrefsParameter
 * is taken.
 */
#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Core {

/// The key of a preference. Keys are named here or in a subclass, never spelt where they are used.
class PrefsParameter
{
public:
    explicit PrefsParameter(std::string key) : _key(std::move(key)) {}

    const std::string& ToString() const { return _key; }

    // Declared here without values because the class is still incomplete at this point; each one
    // needs a definition in a source file.
    static const PrefsParameter LegalConsent;
    static const PrefsParameter Music;
    static const PrefsParameter Sound;
    static const PrefsParameter Notifications;
    static const PrefsParameter FirstPurchaseTime;

private:
    std::string _key;
};

/// The game's own keys.
class GamePrefsParameter : public PrefsParameter
{
public:
    using PrefsParameter::PrefsParameter;

    static const PrefsParameter MusicEnabled;
    static const PrefsParameter SoundsEnabled;
    static const PrefsParameter FiltersShopSeen;
    static const PrefsParameter LastNotSubmittedPlayerLook;
    static const PrefsParameter CollectionsMenuSeenAfterUnlock;
    static const PrefsParameter NewSpecialOfferAvailable;
    static const PrefsParameter SpecialOfferLastChecked;
    static const PrefsParameter VotingTabUnlocked;
    static const PrefsParameter VotingTabOpened;
    static const PrefsParameter ShopMenuSubcategoryFilterNewSeen;
    static const PrefsParameter LastDayDailyRewardsShowed;
    static const PrefsParameter TrackingConsentStatus;
    static const PrefsParameter SocialListCache;
    static const PrefsParameter LeaderboardCache;

    // The id makes the key a run-time value, so these build a new object for each call.
    static PrefsParameter LastPlayedSubthemeForTheme(int themeId);
    static PrefsParameter SpecialOfferPopupLastShown(int offerId);
    static PrefsParameter WasUnwornForActiveDuel(int challengeId);
};

} // namespace Quorvel::Core
