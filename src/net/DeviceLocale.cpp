/*
 * Reads the device's country and language straight from the device, and keeps the store's country
 * in one shared record. A request hands its fallback to a callback, and
 * RequestAndSetStoreCountryCode makes the setter that callback, so the code lands in the record
 * and the signal tells listeners.
 */
#include "net/DeviceLocale.h"

#include "core/log/GameLog.h"
#include "host/base/Global.h"
#include "host/device/Device.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger("DeviceLocale", {1, 0.48f, 0.81f, 1});

// Code without a value means that nothing was set yet, which StoreCountryCode reports as an empty
// text.
struct StoreCountry
{
    std::optional<std::string> Code;
    Signal<> Received;
};

} // namespace

std::string DeviceLocale::CountryCode()
{
    return Device::CountryCode();
}

std::string DeviceLocale::LanguageCode()
{
    return Device::LanguageCode();
}

std::string DeviceLocale::StoreCountryCode()
{
    return Global<StoreCountry>().Code.value_or("");
}

bool DeviceLocale::IsStoreCountryCodeAvailable()
{
    return !StoreCountryCode().empty();
}

void DeviceLocale::SetStoreCountryCode(const std::string& code)
{
    StoreCountry& store = Global<StoreCountry>();
    if (store.Code)
        return;
    // Stored before the signal, so a listener that calls StoreCountryCode already gets the new
    // code.
    store.Code = code;
    store.Received();
}

Signal<>& DeviceLocale::StoreCountryCodeReceived()
{
    return Global<StoreCountry>().Received;
}

void DeviceLocale::RequestStoreCountryCode(const Action<const std::string&>& callback, std::string fallback)
{
    if (fallback.empty())
        return;
    if (!callback)
        return Logger.W("No callback provided for setting store country code once received.");
    // std::toupper is undefined for a negative char, hence the cast. "us" becomes "US".
    for (char& letter : fallback)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    callback(fallback);
}

void DeviceLocale::RequestAndSetStoreCountryCode(std::string fallback)
{
    RequestStoreCountryCode(&SetStoreCountryCode, std::move(fallback));
}

} // namespace Quorvel::Game
