/*
 * Answers the help desk's calls on the desktop with a log line each, which leaves out the ids and
 * metadata passed in. No call depends on an earlier one.
 */
#include "host/services/SupportService.h"

#include "host/base/Log.h"

namespace Quorvel::Host {

namespace {

class DesktopSupport final : public ISupportService
{
    void Install(const Setup&) override { Log::Info("[Support] Installed."); }
    void LogIn(const std::string&, const std::string&) override { Log::Info("[Support] Logged in."); }
    void ShowFAQ(const Metadata&) override { Log::Info("[Support] FAQ asked for."); }
};

} // namespace

std::unique_ptr<ISupportService> ISupportService::CreateForDesktop()
{
    return std::make_unique<DesktopSupport>();
}

} // namespace Quorvel::Host
