#pragma once

#include "core/config/Config.h"

#include <string_view>
#include <vector>

namespace Quorvel::Core {

/// The shipped list of configurations, one for each flavour of build.
class MetaConfig
{
public:
    /// This build's entry, read as a T. Without the resource it is the defaults; null when the resource has no entry
    /// for this build and no "Release" entry either.
    template <class T = Config>
    static std::shared_ptr<T> LoadConfig()
    {
        const Factory create = [](std::string id) -> std::shared_ptr<Config> { return Config::CreateWithId<T>(id); };
        return std::static_pointer_cast<T>(Load(create));
    }

private:
    using Factory = std::shared_ptr<Config> (*)(std::string id);

    MetaConfig(std::string_view text, Factory create);
    static std::shared_ptr<Config> Load(Factory create);
    /// The last entry with this id.
    std::shared_ptr<Config> GetConfig(std::string_view id) const;

    std::vector<std::shared_ptr<Config>> _configurations;
};

} // namespace Quorvel::Core
