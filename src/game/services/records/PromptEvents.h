/*
 * Requests that report what the player saw or chose in a prompt; each is told apart by its
 * RequestType, and only UserRatedGame adds a payload.
 */
#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

struct GDPRPopUpShownEvent : WorkerRequestData
{
    explicit GDPRPopUpShownEvent(const Object* sender) : WorkerRequestData(sender, RequestType::GDPRPopUpShown) {}
};

struct GDPRTermsAcceptedEvent : WorkerRequestData
{
    explicit GDPRTermsAcceptedEvent(const Object* sender) : WorkerRequestData(sender, RequestType::GDPRTermsAccepted) {}
};

/// The rating prompt has closed.
struct UserRatedGame : WorkerRequestData
{
    // The choice goes out in two forms: for a rated game the top level holds the number 1, while
    // the nested analytics map holds the boolean true.
    UserRatedGame(const Object* sender, bool rated)
        : WorkerRequestData(sender, RequestType::UserHasRatedGame,
                            {{"choice", rated ? 1 : 0}, {"analytics", PayloadMap{{"choice", rated}}}})
    {
    }
};

struct UpdateGamePopup : WorkerRequestData
{
    explicit UpdateGamePopup(const Object* sender) : WorkerRequestData(sender, RequestType::UpdateGamePopup) {}
};

struct PoorConnectionPopup : WorkerRequestData
{
    explicit PoorConnectionPopup(const Object* sender) : WorkerRequestData(sender, RequestType::PoorConnectionPopup) {}
};

} // namespace Quorvel::Game
