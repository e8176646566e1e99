/*
 * Builds what is sent for purchases, store visits, shown offers and videos. Most constructors put
 * the whole payload together at once, with the analytics as a nested map under "analytics".
 * OfferShownEvent differs: it gathers its analytics in a member through the Fill methods and
 * composes the request in GenerateRequest, so the filling has to come first. Rewards travel as
 * JSON text.
 */
#include "game/store/records/StoreRequests.h"

#include "core/codec/JSONEncoder.h"
#include "game/store/records/InAppProfile.h"

namespace Quorvel::Game {

InappSuccessEvent::InappSuccessEvent(const Object* sender, const std::string& transactionId,
                                     const std::string& productId, std::int64_t time, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::InappSuccess,
                        {{"transactionId", transactionId}, {"productId", productId}, {"time", time}, {"isDev", false}}),
      TransactionId(transactionId), ProductId(productId), Time(time)
{
    // The two ids are sent twice, at the top level and again inside the analytics, beside whatever
    // the caller gathered there.
    Data["analytics"] = analytics.Merge({{"transactionId", transactionId}, {"productId", productId}});
}

// The payload has no top-level fields besides the analytics, and the reason goes in under "type".
InappFailedEvent::InappFailedEvent(const Object* sender, const std::string& productId, const std::string& reason,
                                   PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::InappFail)
{
    Data["analytics"] = analytics.Merge({{"type", reason}, {"productId", productId}});
}

LocalInappBoughtEvent::LocalInappBoughtEvent(const Object* sender, const InAppProfile& package)
    : WorkerRequestData(sender, RequestType::LocalInappBought), ProductId(package.ProductId)
{
    // ProductId can be read here because the initializer list has set it before the body runs.
    Data["analytics"] = PayloadMap{{"productId", ProductId},
                                   {"priceInGems", package.PriceInGems},
                                   {"reward", JSONEncoder::ToJsonString(package.Reward)}};
}

EnlistTopOutfitPurchase::EnlistTopOutfitPurchase(const Object* sender, const TopOutfitPurchase& purchase)
    : WorkerRequestData(sender, RequestType::EnlistTopOutfitPurchase,
                        {{"productId", purchase.ProductId}, {"reward", JSONEncoder::ToJsonString(purchase.Reward)}})
{
}

// Unlike the outfit purchase, this names the offer and carries no reward.
EnlistSeasonalOfferPurchase::EnlistSeasonalOfferPurchase(const Object* sender, const SeasonalOfferPurchase& purchase)
    : WorkerRequestData(sender, RequestType::EnlistSeasonalOfferPurchase,
                        {{"productId", purchase.ProductId}, {"offerId", purchase.OfferId}})
{
}

InappMenuOpenedEvent::InappMenuOpenedEvent(const Object* sender, const std::string& tab)
    : WorkerRequestData(sender, RequestType::InappMenuOpened, {{"analytics", PayloadMap{{"type", tab}}}}), Tab(tab)
{
}

// The base is given no payload, since the analytics may still grow before the request is made.
OfferShownEvent::OfferShownEvent(const Object* sender, PayloadMap analytics)
    : WorkerRequestData(sender, RequestType::OfferShown), _analytics(std::move(analytics))
{
}

OfferShownEvent& OfferShownEvent::FillForSpecialOffer(const std::string& gems, const std::string& stamina,
                                                      const std::string& items)
{
    // The result of Merge is dropped, so this relies on Merge changing the map in place. Returning
    // the event lets a caller chain the fill onto the constructor.
    _analytics.Merge({{"gemsReward", gems}, {"staminaReward", stamina}, {"items", items}});
    return *this;
}

OfferShownEvent& OfferShownEvent::FillForDailyOffer(int choice, const std::string& type)
{
    // "type" is also a key of the look offer's fill, so one event should get one kind of fill.
    _analytics.Merge({{"choice", choice}, {"type", type}});
    return *this;
}

OfferShownEvent& OfferShownEvent::FillForGetLookOffer(const std::string& username1, const std::string& items,
                                                      int choice, const std::string& challengeId,
                                                      const std::string& type, const std::string& setId)
{
    _analytics.Merge({{"username1", username1},
                      {"items", items},
                      {"choice", choice},
                      {"challengeId", challengeId},
                      {"type", type},
                      {"setId", setId}});
    return *this;
}

// Overridden because the analytics are held in _analytics and not in Data. It reads them at the
// time of the call, so a fill made afterwards is not part of this request.
Request OfferShownEvent::GenerateRequest() const
{
    return Request::CreateRequest(GetRequestType(), {{"analytics", _analytics}});
}

// The placement is sent under the key "type", as in the other two video events.
AdClickedEvent::AdClickedEvent(const Object* sender, const std::string& category, const std::string& placement)
    : WorkerRequestData(sender, RequestType::AdClickedEvent,
                        {{"analytics", PayloadMap{{"category", category}, {"type", placement}}}})
{
}

AdWatchedEvent::AdWatchedEvent(const Object* sender, const std::string& category, const std::string& placement)
    : WorkerRequestData(sender, RequestType::AdWatchedEvent,
                        {{"analytics", PayloadMap{{"category", category}, {"type", placement}}}})
{
}

AdRewardedEvent::AdRewardedEvent(const Object* sender, const std::string& category, const std::string& placement,
                                 const ResourceCollection& reward)
    : WorkerRequestData(sender, RequestType::AdRewardedEvent)
{
    // Encoded once, because the same text goes both to the top level and into the analytics.
    const std::string rewardText = JSONEncoder::ToJsonString(reward);
    // This replaces Data as a whole, so a field set earlier in the body would be lost. The
    // placement appears twice, as "placement" at the top and as "type" in the analytics.
    Data = {{"placement", placement},
            {"reward", rewardText},
            {"analytics", PayloadMap{{"category", category}, {"type", placement}, {"reward", rewardText}}}};
}

} // namespace Quorvel::Game
