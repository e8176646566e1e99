#pragma once

#include "host/base/Namespaces.h"

namespace Quorvel::Game {

/// Tells the social network that the game is being played. Only after the player's consent.
class SocialNetworkController
{
public:
    static void Initialize(bool withStart);
    /// Reports an activation: now, or when the service has initialized.
    static void Start();

    static void LogIn();
    static void Logout();
    static bool IsLoggedIn();
};

} // namespace Quorvel::Game
