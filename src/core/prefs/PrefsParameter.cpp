/*
 * Defines the keys of the device's preferences: constants for single values, and functions that
 * build one key per id. The quoted text is what a value is stored under, so a constant may be
 * renamed freely, but a changed text no longer finds what devices already hold.
 */
#include "core/prefs/PrefsParameter.h"

namespace Quorvel::Core {

const PrefsParameter PrefsParameter::LegalConsent("LegalConsent");
const PrefsParameter PrefsParameter::Music("Music");
const PrefsParameter PrefsParameter::Sound("Sound");
const PrefsParameter PrefsParameter::Notifications("Notifications");
// The text starts with a small letter, unlike the constant, and has to stay so. The same goes for
// several keys below.
const PrefsParameter PrefsParameter::FirstPurchaseTime("firstPurchaseTime");

// A separate entry from Music above, since the texts differ.
const PrefsParameter GamePrefsParameter::MusicEnabled("MusicEnabled");
const PrefsParameter GamePrefsParameter::SoundsEnabled("SoundsEnabled");
const PrefsParameter GamePrefsParameter::FiltersShopSeen("FiltersShopSeen");
const PrefsParameter GamePrefsParameter::LastNotSubmittedPlayerLook("LastNotSubmittedPlayerLook");
const PrefsParameter GamePrefsParameter::CollectionsMenuSeenAfterUnlock("CollectionsMenuSeenAfterUnlock");
const PrefsParameter GamePrefsParameter::NewSpecialOfferAvailable("NewSpecialOfferAvailable");
const PrefsParameter GamePrefsParameter::SpecialOfferLastChecked("SpecialOfferLastChecked");
const PrefsParameter GamePrefsParameter::VotingTabUnlocked("VotingTabUnlocked");
const PrefsParameter GamePrefsParameter::VotingTabOpened("VotingTabOpened");
const PrefsParameter GamePrefsParameter::ShopMenuSubcategoryFilterNewSeen("ShopMenuSubcategoryFilterNewSeen");
const PrefsParameter GamePrefsParameter::LastDayDailyRewardsShowed("lastDayDailyRewardsShowed");
const PrefsParameter GamePrefsParameter::TrackingConsentStatus("trackingConsentStatus");
const PrefsParameter GamePrefsParameter::SocialListCache("socialListCache");
const PrefsParameter GamePrefsParameter::LeaderboardCache("leaderboardCache");

PrefsParameter GamePrefsParameter::LastPlayedSubthemeForTheme(int themeId)
{
    // Theme 12 gives "LastPlayedSubthemeForTheme-12", so each theme remembers its own value.
    return PrefsParameter("LastPlayedSubthemeForTheme-" + std::to_string(themeId));
}

PrefsParameter GamePrefsParameter::SpecialOfferPopupLastShown(int offerId)
{
    // The prefix keeps offer 7 apart from theme 7.
    return PrefsParameter("SpecialOfferPopupLastShown-" + std::to_string(offerId));
}

PrefsParameter GamePrefsParameter::WasUnwornForActiveDuel(int challengeId)
{
    // A new challenge id starts with nothing stored, which GamePrefs::GetBool reads as false by
    // its default.
    return PrefsParameter("WasUnwornForActiveDuel-" + std::to_string(challengeId));
}

} // namespace Quorvel::Core
