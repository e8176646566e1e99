#pragma once

#include "net/WorkerRequestData.h"

// What the server is told about collections and their packs.

namespace Quorvel::Game {

class ResourceCollection;

/// A pack's rewards were drawn and given. There is a collection id for each reward, empty for an amount.
struct OpenGachaPack : WorkerRequestData
{
    OpenGachaPack(const Object* sender, int gachaId, const std::vector<ResourceCollection>& rewards,
                  const std::vector<std::string>& collectionIds, const std::string& setName);
};

struct BuyGachaPackEvent : WorkerRequestData
{
    BuyGachaPackEvent(const Object* sender, int price, const std::string& setName);
};

struct BuyGachaPackNoResourcesEvent : WorkerRequestData
{
    BuyGachaPackNoResourcesEvent(const Object* sender, int price, const std::string& setName);
};

/// Raised once for a collection, when its reward has been paid.
struct CollectionCompletedEvent : WorkerRequestData
{
    CollectionCompletedEvent(const Object* sender, int collectionId, const ResourceCollection& reward,
                             const std::string& setName);

    const int CollectionId;
};

struct CollectionTabClicked : WorkerRequestData
{
    explicit CollectionTabClicked(const Object* sender);
};

} // namespace Quorvel::Game
