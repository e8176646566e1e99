#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Namespaces.h"

#include <memory>

namespace Quorvel::Host {
struct Options;
}

namespace Quorvel::Core {

/// The switches of one flavour of build: an entry of the resource "Config/GameConfig".
class Config : public IDecodable
{
public:
    template <class T = Config>
    static std::shared_ptr<T> CreateWithId(std::string uniqueId)
    {
        auto config = std::make_shared<T>();
        config->Config::_deviceId = std::move(uniqueId);
        return config;
    }

    /// The entry's name: "Debug" or "Release".
    const std::string& DeviceId() const { return _deviceId; }
    bool IsServerEnabled() const { return _isServerEnabled; }
    bool ServerProfilesEnabled() const { return _areServerProfilesEnabled; }
    bool IsDownloadingEnabled() const { return _isDownloadingEnabled; }
    bool IgnoreDownloadedLocalization() const { return _ignoreDownloadedLocalization; }
    const std::string& DeviceLocale() const { return _deviceLocale; }
    int RejectedRequestLimit() const { return _rejectedRequestLimit; }
    bool ShowGDPR() const { return _showGDPR; }
    bool ShowLegalWarning() const { return _showLegalWarning; }
    bool SaveLegalAndGDPRChoice() const { return _saveLegalAndGDPRChoice; }

    const std::string& ServerUrl() const { return _serverUrl; }
    const std::string& ContentUrl() const { return _contentUrl; }
    /// An endpoint on the command line replaces the entry's and switches its service on. A service left without an
    /// endpoint is off.
    void ApplyOptions(const Options& options);

    /// A key that is missing keeps its default.
    bool Decode(IDecoder& coder) override;

private:
    std::string _deviceId;
    bool _isServerEnabled = true;
    bool _areServerProfilesEnabled = true;
    bool _isDownloadingEnabled = true;
    bool _ignoreDownloadedLocalization = false;
    std::string _deviceLocale;
    int _rejectedRequestLimit = 20;
    bool _showGDPR = true;
    bool _showLegalWarning = true;
    bool _saveLegalAndGDPRChoice = true;
    std::string _serverUrl;
    std::string _contentUrl;
};

} // namespace Quorvel::Core
