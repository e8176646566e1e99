/*
 * Declares the events that carry store and video activity to the server, each a WorkerRequestData
 * whose constructor takes the sender and the facts to report. Some also keep a few facts as
 * constant fields, so that code handling the event can read them without searching the payload.
 * OfferShownEvent is the one that is completed after construction, by a Fill method for the kind
 * of offer.
 */
#pragma once

#include "data/player/ParkedPurchases.h"
#include "net/WorkerRequestData.h"

// What the server is told about purchases and videos.

namespace Quorvel::Game {

class InAppProfile;

/// A purchase for money has been paid out.
struct InappSuccessEvent : WorkerRequestData
{
    InappSuccessEvent(const Object* sender, const std::string& transactionId, const std::string& productId,
                      std::int64_t time, PayloadMap analytics);

    // These repeat what the payload holds under "transactionId", "productId" and "time"; being
    // constant, they stay as constructed.
    const std::string TransactionId;
    const std::string ProductId;
    const std::int64_t Time;
};

struct InappFailedEvent : WorkerRequestData
{
    // The reason is free text as far as this type is concerned, and it is kept in the payload
    // alone.
    InappFailedEvent(const Object* sender, const std::string& productId, const std::string& reason,
                     PayloadMap analytics);
};

/// A package was bought for gems.
struct LocalInappBoughtEvent : WorkerRequestData
{
    LocalInappBoughtEvent(const Object* sender, const InAppProfile& package);

    const std::string ProductId;
};

struct EnlistTopOutfitPurchase : WorkerRequestData
{
    EnlistTopOutfitPurchase(const Object* sender, const TopOutfitPurchase& purchase);
};

struct EnlistSeasonalOfferPurchase : WorkerRequestData
{
    EnlistSeasonalOfferPurchase(const Object* sender, const SeasonalOfferPurchase& purchase);
};

struct InappMenuOpenedEvent : WorkerRequestData
{
    InappMenuOpenedEvent(const Object* sender, const std::string& tab);

    /// "Cash", "Gems", "Special", "Stamina", "Tickets" or "Gacha Coins".
    const std::string Tab;
};

/// The player has been shown something to buy. It starts from AnalyticsUtility::GetBaseOfferShownData.
class OfferShownEvent : public WorkerRequestData
{
public:
    OfferShownEvent(const Object* sender, PayloadMap analytics);

    // Each Fill method merges its own keys into the analytics and returns this same event, not a
    // copy.
    OfferShownEvent& FillForSpecialOffer(const std::string& gems, const std::string& stamina, const std::string& items);
    OfferShownEvent& FillForDailyOffer(int choice, const std::string& type);
    OfferShownEvent& FillForGetLookOffer(const std::string& username1, const std::string& items, int choice,
                                         const std::string& challengeId, const std::string& type,
                                         const std::string& setId);

    // Call it after the Fill method, since it builds the request from the analytics gathered so
    // far.
    Request GenerateRequest() const override;

private:
    // Starts as the constructor's map and is extended by the Fill methods.
    PayloadMap _analytics;
};

struct AdClickedEvent : WorkerRequestData
{
    AdClickedEvent(const Object* sender, const std::string& category, const std::string& placement);
};

struct AdWatchedEvent : WorkerRequestData
{
    AdWatchedEvent(const Object* sender, const std::string& category, const std::string& placement);
};

// Of the three video events, this one alone carries a reward.
struct AdRewardedEvent : WorkerRequestData
{
    AdRewardedEvent(const Object* sender, const std::string& category, const std::string& placement,
                    const ResourceCollection& reward);
};

} // namespace Quorvel::Game
