#pragma once

#include "net/WorkerRequestData.h"

// The life of an offer, for the server and for the screens that show it.

namespace Quorvel::Game {

class SpecialOfferProfile;

struct SpecialOfferStartedEvent : WorkerRequestData
{
    /// An end time of 0 is none.
    SpecialOfferStartedEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile, double endTime);

    const std::shared_ptr<SpecialOfferProfile> Profile;
};

struct SpecialOfferExpiredEvent : WorkerRequestData
{
    SpecialOfferExpiredEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile);

    const std::shared_ptr<SpecialOfferProfile> Profile;
};

struct SpecialOfferBoughtEvent : WorkerRequestData
{
    SpecialOfferBoughtEvent(const Object* sender, std::shared_ptr<SpecialOfferProfile> profile,
                            const std::string& productId, double timeBought);

    const std::shared_ptr<SpecialOfferProfile> Profile;
};

} // namespace Quorvel::Game
