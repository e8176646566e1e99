#pragma once

#include "host/services/Service.h"

#include <map>
#include <string>
#include <variant>

namespace Quorvel::Host {

/// The help desk: its questions and answers, and a way to write to it.
class ISupportService
{
public:
    struct Setup
    {
        std::string ApiKey;
        std::string Domain;
        std::string PlatformId;
        std::map<std::string, std::string> Options;
    };
    /// What the help desk is told about the player, in named groups.
    using Metadata = std::map<std::string, std::map<std::string, std::variant<int, float, std::string>>>;

    static std::unique_ptr<ISupportService> CreateForDesktop();
    virtual ~ISupportService() = default;

    virtual void Install(const Setup& setup) = 0;
    virtual void LogIn(const std::string& userId, const std::string& email) = 0;
    virtual void ShowFAQ(const Metadata& metadata) = 0;
};

} // namespace Quorvel::Host
