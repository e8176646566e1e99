#pragma once

#include "net/WorkerRequestData.h"

namespace Quorvel::Game {

/// Asks for the top outfits of these challenges.
struct SocialCommunityDataRequest : WorkerRequestData
{
    SocialCommunityDataRequest(const Object* sender, const std::vector<int>& events,
                               Action<const WorkerResponse&> callback);
};

/// Asks for another player's name, followers and best outfits.
struct GetUserProfile : WorkerRequestData
{
    GetUserProfile(const Object* sender, const std::string& username, Action<const WorkerResponse&> callback);
};

struct ProfileVisitedEvent : WorkerRequestData
{
    /// `choice` is the rank of the outfit that led there, and `type` a ProfileOrigin.
    ProfileVisitedEvent(const Object* sender, int challengeId, int choice, const std::string& username1,
                        const std::string& items, float score, const std::string& uuid,
                        const std::string& requirementCategories, const std::string& type);
};

/// A top outfit has come into the middle of the social page.
struct SocialTabTopOutfitTapped : WorkerRequestData
{
    SocialTabTopOutfitTapped(const Object* sender, int challengeId, const std::string& username1,
                             const std::string& requirement);
};

struct UnlockSocialTabEvent : EventData
{
    explicit UnlockSocialTabEvent(const Object* sender) : EventData(sender) {}
};

} // namespace Quorvel::Game
