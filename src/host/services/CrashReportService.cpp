/*
 * Answers crash-report calls on the desktop inside the call, mostly with a log line, and keeps
 * nothing between calls.
 */
#include "host/services/CrashReportService.h"

#include "host/base/Log.h"
#include "host/base/TypeName.h"

namespace Quorvel::Host {

namespace {

class DesktopCrashReports final : public ICrashReportService
{
    void CheckDependencies(const Action<const std::string&>& onStatus) override { onStatus(Available); }
    void EnableCollection() override { Log::Info("[Crash reports] Started."); }
    void SetUserId(const std::string&) override { Log::Info("[Crash reports] User set."); }
    // The key is logged without its value, which may identify the player.
    void SetKey(const std::string& key, const std::string&) override { Log::Info("[Crash reports] Set " + key); }
    // The line is in the log already.
    void AddLogLine(const std::string&) override {}
    void RecordNonFatal(const std::exception& exception) override
    {
        // For a reference to a polymorphic class, typeid gives the object's own type, so a
        // std::runtime_error passed here is not taken for a plain std::exception.
        Log::Info("[Crash reports] Non-fatal " + TypeName(typeid(exception)));
    }
};

} // namespace

std::unique_ptr<ICrashReportService> ICrashReportService::CreateForDesktop()
{
    return std::make_unique<DesktopCrashReports>();
}

} // namespace Quorvel::Host
