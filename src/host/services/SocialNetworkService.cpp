/*
 * Plays a social network on the desktop where initialization succeeds at once and nobody is ever
 * logged in. Both callbacks run inside the call that takes them.
 */
#include "host/services/SocialNetworkService.h"

#include "host/base/Log.h"

namespace Quorvel::Host {

namespace {

class DesktopSocialNetwork final : public ISocialNetworkService
{
    void Initialize(const Action<>& onComplete) override
    {
        // Set before the callback, which may ask IsInitialized and must then hear true.
        _isInitialized = true;
        onComplete();
    }
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { Log::Info("[Social network] Activated."); }

    void LogIn(const std::vector<std::string>&, const Action<const std::vector<std::string>&>& onComplete) override
    {
        Log::Info("[Social network] No log-in on the desktop.");
        // No permission is granted, but the caller is still answered, so whatever waits for the
        // log-in can go on.
        onComplete({});
    }
    void LogOut() override { Log::Info("[Social network] Logged out."); }
    std::string UserId() const override { return {}; }

    bool _isInitialized = false;
};

} // namespace

std::unique_ptr<ISocialNetworkService> ISocialNetworkService::CreateForDesktop()
{
    return std::make_unique<DesktopSocialNetwork>();
}

} // namespace Quorvel::Host
