/*
 * Passes purchases to the attribution service under the event tokens from ServiceSettings, and
 * copies what the service knows about the install into a payload. The service is looked up anew on
 * each call, so nothing is kept here.
 */
#include "game/services/platform/AttributionController.h"

#include "core/config/BuildInfo.h"
#include "game/services/platform/ServiceSettings.h"
#include "host/base/Log.h"
#include "host/services/AttributionServices.h"
#include "host/services/CrashReportService.h"
#include "net/Payload.h"

namespace Quorvel::Game {

namespace {

IAttributionService& Sdk()
{
    return Service<IAttributionService>::Get();
}

} // namespace

void AttributionController::Start()
{
    // An exception derived from std::exception ends here, logged and recorded as non-fatal, so the
    // caller carries on without attribution.
    try {
        Sdk().Start(ServiceSettings::Get().AttributionAppToken, BuildInfo::GetIsApplicationSandboxed());
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Service<ICrashReportService>::Get().RecordNonFatal(error);
    }
}

void AttributionController::TrackPurchase(double amount, const std::string& currencyCode,
                                          const std::string& packageName)
{
    Sdk().TrackEvent(ServiceSettings::Get().PurchaseEventToken, {{amount, currencyCode}}, {{"OfferName", packageName}});
}

void AttributionController::TrackFirstPurchase(const std::string& packageName)
{
    // No amount goes with this event; only TrackPurchase sends one.
    Sdk().TrackEvent(ServiceSettings::Get().FirstPurchaseEventToken, std::nullopt, {{"OfferName", packageName}});
}

void AttributionController::FillRequestData(PayloadMap& data)
{
    // The keys end in 1 so that they can share a map with the plain "campaign" and "network" of
    // InstallAttributionController. Without an attribution they are left out, but "adid" is still
    // set.
    if (const auto attribution = Sdk().CurrentAttribution())
        data.Merge({{"campaign1", attribution->Campaign},
                    {"adgroup1", attribution->AdGroup},
                    {"creative1", attribution->Creative},
                    {"network1", attribution->Network}});
    data["adid"] = Sdk().DeviceId();
}

} // namespace Quorvel::Game
