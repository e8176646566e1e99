#pragma once

#include "host/base/Enum.h"

#include <memory>

namespace Quorvel::Game {

class Duel;
class GameSystemProvider;
class VotingChallengeProfile;

/// Where the player is: on the home page, or in the closet and dressing for something.
enum class MenuPhase
{
    Unknown = -1,
    MainMenu,
    ClosetToDuel,
    ClosetToMiniVoting,
    ClosetToVoting,
    ClosetToProfile
};
QUORVEL_ENUM(MenuPhase, Unknown, MainMenu, ClosetToDuel, ClosetToMiniVoting, ClosetToVoting, ClosetToProfile)

/// What the player is dressing for, as analytics report it. Any of the pointers may be null.
struct ClosetContext
{
    static ClosetContext Current(const GameSystemProvider& systems);

    MenuPhase Phase = MenuPhase::Unknown;
    /// With its profiles resolved.
    std::shared_ptr<Duel> ActiveDuel = {};
    /// The challenge of the submission under way.
    std::shared_ptr<VotingChallengeProfile> Submission = {};
    /// The challenge that the closet page shows.
    std::shared_ptr<VotingChallengeProfile> ShopChallenge = {};
};

} // namespace Quorvel::Game
