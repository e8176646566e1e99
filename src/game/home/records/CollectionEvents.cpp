/*
 * Packs what happened with gacha packs and collections into requests, each with its own
 * RequestType. Apart from the tab click, which carries no data, every request nests an analytics
 * map in its payload. Fields outside that map repeat or add to it.
 */
#include "game/home/records/CollectionEvents.h"

#include "core/codec/JSONEncoder.h"
#include "data/player/ResourceCollection.h"

namespace Quorvel::Game {

OpenGachaPack::OpenGachaPack(const Object* sender, int gachaId, const std::vector<ResourceCollection>& rewards,
                             const std::vector<std::string>& collectionIds, const std::string& setName)
    : WorkerRequestData(sender, RequestType::OpenGachaPack)
{
    // Rewards are needed in two forms: merged into one collection for the request, and one text
    // each for analytics. Three rewards give one total and three texts, in the same order as
    // collectionIds.
    ResourceCollection total;
    std::vector<std::string> texts;
    for (const ResourceCollection& reward : rewards) {
        total.Add(reward);
        texts.push_back(JSONEncoder::ToJsonString(reward));
    }
    Data = {{"profileID", gachaId},
            {"rewards", JSONEncoder::ToJsonString(total)},
            {"analytics", PayloadMap{{"collectionIds", collectionIds}, {"rewards", texts}, {"category", setName}}}};
}

BuyGachaPackEvent::BuyGachaPackEvent(const Object* sender, int price, const std::string& setName)
    : WorkerRequestData(sender, RequestType::BuyGachaPack,
                        {{"price", price}, {"analytics", PayloadMap{{"price", price}, {"type", setName}}}})
{
}

// Nothing was bought, so the price appears in analytics only.
BuyGachaPackNoResourcesEvent::BuyGachaPackNoResourcesEvent(const Object* sender, int price, const std::string& setName)
    : WorkerRequestData(sender, RequestType::BuyGachaPackNoResources,
                        {{"analytics", PayloadMap{{"price", price}, {"type", setName}}}})
{
}

// Of the reward only the gems are reported. The id is also kept as a member, so listeners need not
// dig it out of the payload.
CollectionCompletedEvent::CollectionCompletedEvent(const Object* sender, int collectionId,
                                                   const ResourceCollection& reward, const std::string& setName)
    : WorkerRequestData(
          sender, RequestType::CollectionCompleted,
          {{"analytics", PayloadMap{{"collectionId", collectionId}, {"gemsReward", reward.Gems}, {"type", setName}}}}),
      CollectionId(collectionId)
{
}

CollectionTabClicked::CollectionTabClicked(const Object* sender)
    : WorkerRequestData(sender, RequestType::CollectionTabClicked)
{
}

} // namespace Quorvel::Game
