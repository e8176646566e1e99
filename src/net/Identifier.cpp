#include "net/Identifier.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/device/Device.h"
#include "net/PayloadText.h"

namespace Quorvel::Game {

namespace {

constexpr std::size_t MaxUdidLength = 256;

struct Advertising
{
    std::string Id;
    bool LimitTracking = false;
    bool Fetched = false;
};

} // namespace

std::string Identifier::UDID()
{
    return Device::Id().substr(0, MaxUdidLength);
}

void Identifier::FetchAdId(const Action<const std::string&>& callback)
{
    Advertising& advertising = Global<Advertising>();
    if (std::exchange(advertising.Fetched, true))
        return callback(advertising.Id);
    // The desktop has no advertising identifier, which reads as an owner who has limited tracking.
    ProcessAdId("", false, "");
}

void Identifier::ProcessAdId(const std::string& identifier, bool trackingEnabled, const std::string& error)
{
    Log::Info("received adid: " + PayloadText::Mask(identifier));
    // All zeros is what a device reports once its owner has opted out.
    Global<Advertising>().Id = identifier == std::string(32, '0') ? "" : identifier;
    Global<Advertising>().LimitTracking = !trackingEnabled;
    if (!error.empty())
        Log::Warning(error);
}

std::string Identifier::AdvertisingId()
{
    FetchAdId({});
    return Global<Advertising>().Id;
}

bool Identifier::LimitAdTracking()
{
    Global<Advertising>().Fetched = true;
    return Global<Advertising>().LimitTracking;
}

void Identifier::ResetAdidFetched()
{
    Global<Advertising>().Fetched = false;
}

} // namespace Quorvel::Game
