/*
 * Reads the keys and tokens of the outside services from a JSON resource when the global settings
 * object is constructed, and hands that one object to all callers.
 */
#include "game/services/platform/ServiceSettings.h"

#include "core/codec/Codec.h"
#include "core/codec/JSONDecoder.h"
#include "host/assets/AssetStore.h"
#include "host/base/Global.h"

namespace Quorvel::Game {

const ServiceSettings& ServiceSettings::Get()
{
    return Global<ServiceSettings>();
}

ServiceSettings::ServiceSettings()
{
    // Without the resource an empty JSON object is read, so the fields stay empty and no caller
    // has to handle a missing file.
    JSONDecoder coder(AssetStore::ReadResource("Config/services").value_or("{}"));
    coder.Get("installAttributionKey", InstallAttributionKey);
    coder.Get("installAttributionLinkDomain", InstallAttributionLinkDomain);
    coder.Get("attributionAppToken", AttributionAppToken);
    coder.Get("purchaseEventToken", PurchaseEventToken);
    coder.Get("firstPurchaseEventToken", FirstPurchaseEventToken);
    coder.Get("adAppKey", AdAppKey);
    coder.Get("supportApiKey", SupportApiKey);
    coder.Get("supportDomain", SupportDomain);
    coder.Get("supportPlatformId", SupportPlatformId);
}

} // namespace Quorvel::Game
