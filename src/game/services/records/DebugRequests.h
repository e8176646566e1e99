#pragma once

#include "core/codec/JSONEncoder.h"
#include "data/player/ResourceCollection.h"
#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

// The cheats that the server must repeat on its copy of the save.

struct DebugGiveResourcesEvent : WorkerRequestData
{
    DebugGiveResourcesEvent(const ResourceCollection& resources, const Object* sender)
        : WorkerRequestData(sender, RequestType::DebugGiveResources,
                            {{"resources", JSONEncoder::ToJsonString(resources)}})
    {
    }
};

struct DebugGiveTrophiesEvent : WorkerRequestData
{
    explicit DebugGiveTrophiesEvent(const Object* sender) : WorkerRequestData(sender, RequestType::DebugGiveTrophies) {}
};

struct DebugProgressSubthemeEvent : WorkerRequestData
{
    DebugProgressSubthemeEvent(int subthemeId, const Object* sender)
        : WorkerRequestData(sender, RequestType::DebugProgressSubtheme, {{"subthemeID", subthemeId}})
    {
    }
};

struct DebugUnlockRunwayTab : WorkerRequestData
{
    DebugUnlockRunwayTab(const Object* sender, int value)
        : WorkerRequestData(sender, RequestType::DebugUnlockRunwayTab, {{"value", value}})
    {
    }
};

/// The offset is for listeners on the bus: the request does not carry it.
struct DebugTimeChangeEvent : WorkerRequestData
{
    DebugTimeChangeEvent(int timeOffset, const Object* sender)
        : WorkerRequestData(sender, RequestType::TimeChanged), TimeOffset(timeOffset)
    {
    }

    int TimeOffset;
};

} // namespace Quorvel::Game
