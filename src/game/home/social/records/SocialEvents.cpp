/*
 * Fills in the requests that the social pages send to the server. The two that ask for data go out
 * with immediate delivery and carry a callback for the answer, while the two that report what the
 * player did set no callback and put their values in a map under analytics.
 */
#include "game/home/social/records/SocialEvents.h"

namespace Quorvel::Game {

SocialCommunityDataRequest::SocialCommunityDataRequest(const Object* sender, const std::vector<int>& events,
                                                       Action<const WorkerResponse&> callback)
    : WorkerRequestData(sender, RequestType::SocialCommunityDataRequest, {{"events", events}}, Delivery::Immediate)
{
    // ResponseCallback belongs to the base class, so it cannot be set in the initializer list.
    ResponseCallback = std::move(callback);
}

GetUserProfile::GetUserProfile(const Object* sender, const std::string& username,
                               Action<const WorkerResponse&> callback)
    : WorkerRequestData(sender, RequestType::GetUserProfile, {{"username", username}}, Delivery::Immediate)
{
    ResponseCallback = std::move(callback);
}

ProfileVisitedEvent::ProfileVisitedEvent(const Object* sender, int challengeId, int choice,
                                         const std::string& username1, const std::string& items, float score,
                                         const std::string& uuid, const std::string& requirementCategories,
                                         const std::string& type)
    : WorkerRequestData(sender, RequestType::ProfileVisited)
{
    // The challenge id is sent as text, so 42 becomes the string 42, while the rank in choice and
    // the score stay numbers.
    Data["analytics"] = PayloadMap{{"challengeId", std::to_string(challengeId)},
                                   {"choice", choice},
                                   {"username1", username1},
                                   {"items", items},
                                   {"score", score},
                                   {"uuid", uuid},
                                   {"requirementCategory", requirementCategories},
                                   {"type", type}};
}

SocialTabTopOutfitTapped::SocialTabTopOutfitTapped(const Object* sender, int challengeId, const std::string& username1,
                                                   const std::string& requirement)
    : WorkerRequestData(sender, RequestType::SocialTabTopOutfitTapped)
{
    // The challenge id is text here too, in the same form as in ProfileVisitedEvent.
    Data["analytics"] = PayloadMap{
        {"challengeId", std::to_string(challengeId)}, {"username1", username1}, {"requirement", requirement}};
}

} // namespace Quorvel::Game
