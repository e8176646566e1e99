/*
 * Defines three requests that differ only in their request type. Each hands its sender to the base
 * and moves the analytics map into the payload under the key "analytics", so a receiver reads all
 * three alike.
 */
#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

struct FilterApplied : WorkerRequestData
{
    FilterApplied(PayloadMap analytics, const Object* sender)
        : WorkerRequestData(sender, RequestType::FilterApplied, {{"analytics", std::move(analytics)}})
    {
    }
};

struct FilterReset : WorkerRequestData
{
    FilterReset(PayloadMap analytics, const Object* sender)
        : WorkerRequestData(sender, RequestType::FilterReset, {{"analytics", std::move(analytics)}})
    {
    }
};

struct FilterIconClicked : WorkerRequestData
{
    FilterIconClicked(PayloadMap analytics, const Object* sender)
        : WorkerRequestData(sender, RequestType::FilterIconClicked, {{"analytics", std::move(analytics)}})
    {
    }
};

} // namespace Quorvel::Game
