/*
 * Initializes the social network, activates the app in it and handles login and logout. Initialize
 * and Start may come in either order: a global flag remembers that a start is wanted until
 * OnInitComplete can carry it out.
 */
#include "game/services/platform/SocialNetworkController.h"

#include "core/log/GameLog.h"
#include "host/services/SocialNetworkService.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<SocialNetworkController>({0.5f, 0.6f, 0.95f});

struct SocialNetworkState
{
    bool StartWhenInitialized = false;
};

ISocialNetworkService& Sdk()
{
    return Service<ISocialNetworkService>::Get();
}

void OnInitComplete()
{
    if (!Sdk().IsInitialized())
        return Logger.WR("The social network failed to initialize.");
    Logger.IR("The social network is initialized.");
    // Clears the flag while reading it, so a later completion doesn't activate the app again.
    if (std::exchange(Global<SocialNetworkState>().StartWhenInitialized, false))
        SocialNetworkController::Start();
}

void OnLoginComplete(const std::vector<std::string>& permissions)
{
    // Success is judged by the user id, not by the list of permissions.
    if (!SocialNetworkController::IsLoggedIn())
        return Logger.IR("User cancelled login");
    for (const std::string& permission : permissions)
        Logger.I("Logged in with permission {0}", permission);
}

} // namespace

void SocialNetworkController::Initialize(bool withStart)
{
    // Set before Initialize, whose callback reads it.
    Global<SocialNetworkState>().StartWhenInitialized = withStart;
    if (!Sdk().IsInitialized())
        return Sdk().Initialize(&OnInitComplete);
    Logger.WR("The social network was initialized already.");
    // No callback is coming in this case, so it is called by hand to honour withStart.
    OnInitComplete();
}

void SocialNetworkController::Start()
{
    if (Sdk().IsInitialized())
        Sdk().ActivateApp();
    else
        Global<SocialNetworkState>().StartWhenInitialized = true;
}

void SocialNetworkController::LogIn()
{
    Sdk().LogIn({"public_profile", "email"}, &OnLoginComplete);
}

void SocialNetworkController::Logout()
{
    if (IsLoggedIn())
        Sdk().LogOut();
}

bool SocialNetworkController::IsLoggedIn()
{
    return !Sdk().UserId().empty();
}

} // namespace Quorvel::Game
