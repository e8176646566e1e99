/*
 * Answers each start on the desktop by raising Unavailable inside the call, so listeners must be
 * attached before Start.
 */
#include "host/services/PushService.h"

#include "host/base/Log.h"

namespace Quorvel::Host {

namespace {

class DesktopPush final : public IPushService
{
    void Start() override
    {
        Log::Info("[Push] Not available on the desktop.");
        Unavailable();
    }
};

} // namespace

std::unique_ptr<IPushService> IPushService::CreateForDesktop()
{
    return std::make_unique<DesktopPush>();
}

} // namespace Quorvel::Host
