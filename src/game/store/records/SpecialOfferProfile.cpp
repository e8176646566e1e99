/*
 * Tells whether a seasonal offer is running at a given time, gives the addresses of its content,
 * and writes and reads the record. Encode and Decode share their key strings, so a key has to
 * change in both. Decode fills the fields first and gives its verdict at the end, and a seasonal
 * duration leaves it with season data, which the season tests depend on.
 */
#include "game/store/records/SpecialOfferProfile.h"

#include "content/assets/Address.h"
#include "core/codec/Codec.h"
#include "data/profiles/ProfileAttribute.h"
#include "game/store/records/InAppProfile.h"

namespace Quorvel::Game {

bool SpecialOfferProfile::IsInSeason(double time) const
{
    return IsSeasonal() && SeasonalData->FindActiveInterval(time);
}

// The start is included and the end is not: with dates 100 and 200, the times 100 and 199.5 are in
// the throwback and 200 is not. A start of 0 or less means there is none.
bool SpecialOfferProfile::IsInSeasonThrowback(double time) const
{
    return IsSeasonal() && SeasonalData->ThrowbackStartDate > 0 &&
           static_cast<double>(SeasonalData->ThrowbackStartDate) <= time &&
           time < static_cast<double>(SeasonalData->ThrowbackEndDate);
}

std::string SpecialOfferProfile::ContentAddress() const
{
    return Address::SpecialOfferContentAsset(PopupAddress);
}

std::string SpecialOfferProfile::InappContentAddress() const
{
    return Address::SpecialOfferInappContentAsset(PopupAddress);
}

void SpecialOfferProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("title", Title);
    coder.Add("inAppId", InAppId);
    coder.Add("popupAddress", PopupAddress);
    coder.Add("fullDuration", FullDuration);
    coder.Add("isFirst", IsFirst);
    coder.Add("type", Type);
    coder.Add("requirements", Requirements);
    coder.AddIfSet("isDisabledOnAndroid", IsDisabled);
    coder.AddIfSet("isDisabledOnIOS", IsDisabledOnOtherPlatform);
    // Left out for a basic offer; Decode falls back to Basic.
    coder.AddIf(DurationType != OfferDurationType::Basic, "durationType", DurationType);
    if (DurationType == OfferDurationType::Seasonal)
        coder.Add("seasonalData", SeasonalData);
    coder.Add("forceShowInMenuiOS", ForceShowInMenu);
    coder.Add("menuDisplayPriority", MenuDisplayPriority);
}

bool SpecialOfferProfile::Decode(IDecoder& coder)
{
    const bool hasId = BaseProfile::Decode(coder);
    coder.Get("title", Title);
    coder.Get("inAppId", InAppId);
    coder.Get("popupAddress", PopupAddress);
    coder.Get("fullDuration", FullDuration);
    coder.Get("isFirst", IsFirst);
    coder.Get("type", Type, SpecialOfferType::Welcome);
    coder.Get("requirements", Requirements);
    coder.Get("isDisabledOnAndroid", IsDisabled);
    coder.Get("isDisabledOnIOS", IsDisabledOnOtherPlatform);
    coder.Get("durationType", DurationType, OfferDurationType::Basic);
    // Cleared first, so that decoding a basic offer into a used profile keeps no old season.
    SeasonalData = nullptr;
    bool hasSoundSeason = true;
    if (DurationType == OfferDurationType::Seasonal) {
        // Left null when absent, which is allowed; present and refused is not.
        hasSoundSeason = coder.Get("seasonalData", SeasonalData) || !SeasonalData;
        // IsSeasonal needs a record, so an absent one becomes a default one.
        if (!SeasonalData)
            SeasonalData = std::make_shared<SeasonalOfferData>();
    }
    coder.Get("forceShowInMenuiOS", ForceShowInMenu);
    coder.Get("menuDisplayPriority", MenuDisplayPriority);
    return hasId && HasIdInRange() && ProfileAttribute::GetIdRangeFor(typeid(InAppProfile)).Contains(InAppId) &&
           !PopupAddress.empty() && hasSoundSeason;
}

} // namespace Quorvel::Game
