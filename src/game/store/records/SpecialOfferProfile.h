#pragma once

#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"
#include "game/store/records/SeasonalOfferData.h"

namespace Quorvel::Game {

enum class SpecialOfferType
{
    Welcome,
    ExtraTicket,
    Seasonal,
    GenericSeasonal
};
QUORVEL_ENUM(SpecialOfferType, Welcome, ExtraTicket, Seasonal, GenericSeasonal)

enum class OfferDurationType
{
    Basic,
    Seasonal
};
QUORVEL_ENUM(OfferDurationType, Basic, Seasonal)

/// A package that is on sale for a time, or to some players.
class SpecialOfferProfile : public BaseProfile
{
public:
    std::string Title;
    int InAppId = 0;
    /// The name that its popup's content and its store cell share.
    std::string PopupAddress;
    /// Of a basic offer, in seconds. It has no end unless this is above 0.
    std::int64_t FullDuration = 0;
    bool IsFirst = false;
    SpecialOfferType Type = SpecialOfferType::Welcome;
    RequirementsCollection Requirements;
    /// It never starts.
    bool IsDisabled = false;
    bool IsDisabledOnOtherPlatform = false;
    OfferDurationType DurationType = OfferDurationType::Basic;
    /// Null unless the duration is seasonal.
    std::shared_ptr<SeasonalOfferData> SeasonalData;
    bool ForceShowInMenu = false;
    /// Lower comes first.
    int MenuDisplayPriority = 0;

    bool IsSeasonal() const { return DurationType == OfferDurationType::Seasonal && SeasonalData; }
    /// Both are false for a basic offer.
    bool IsInSeason(double time) const;
    bool IsInSeasonThrowback(double time) const;

    std::string ContentAddress() const;
    std::string InappContentAddress() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
