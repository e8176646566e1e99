#pragma once

#include "host/base/Delegate.h"
#include "host/services/Service.h"

#include <string>
#include <vector>

namespace Quorvel::Host {

/// A social network that counts the game's activations, and to which a player can log in.
class ISocialNetworkService
{
public:
    static std::unique_ptr<ISocialNetworkService> CreateForDesktop();
    virtual ~ISocialNetworkService() = default;

    /// Calls back whether or not it worked, maybe inside the call.
    virtual void Initialize(const Action<>& onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// Calls back with the permissions that were granted; also when the player cancels.
    virtual void LogIn(const std::vector<std::string>& permissions,
                       const Action<const std::vector<std::string>&>& onComplete) = 0;
    virtual void LogOut() = 0;
    /// Empty unless logged in.
    virtual std::string UserId() const = 0;
};

} // namespace Quorvel::Host
