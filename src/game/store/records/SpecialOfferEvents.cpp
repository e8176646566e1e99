/*
 * Builds the messages for an offer's start, expiry and purchase. Each hands its request type and
 * named values to the base and keeps the profile for listeners.
 */
#include "game/store/records/SpecialOfferEvents.h"

#include "game/store/records/SpecialOfferProfile.h"

namespace Quorvel::Game {

// The base is built before Profile, so the id is read while the pointer is still held, and moved
// afterwards. The profile must not be null.
SpecialOfferStartedEvent::SpecialOfferStartedEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile,
                                                   double endTime)
    : WorkerRequestData(sender, RequestType::SpecialOfferStarted,
                        {{"profileId", profile->ProfileId}, {"endTime", endTime}}),
      Profile(std::move(profile))
{
}

SpecialOfferExpiredEvent::SpecialOfferExpiredEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile)
    : WorkerRequestData(sender, RequestType::SpecialOfferExpired, {{"profileId", profile->ProfileId}}),
      Profile(std::move(profile))
{
}

// SpecialOfferManager passes the same time here that it saves for a generic seasonal offer, so
// message and save agree.
SpecialOfferBoughtEvent::SpecialOfferBoughtEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile,
                                                 const std::string& productId, double timeBought)
    : WorkerRequestData(sender, RequestType::SpecialOfferBought,
                        {{"profileId", profile->ProfileId},
                         {"productId", productId},
                         {"timeBought", timeBought},
                         {"isSeasonal", profile->IsSeasonal()}}),
      Profile(std::move(profile))
{
}

} // namespace Quorvel::Game
