#pragma once

#include "host/base/Delegate.h"
#include "host/services/Service.h"

#include <exception>
#include <string>

namespace Quorvel::Host {

/// Collects what is known about a run, to send along with a crash.
class ICrashReportService
{
public:
    static constexpr const char* Available = "Available";

    static std::unique_ptr<ICrashReportService> CreateForDesktop();
    virtual ~ICrashReportService() = default;

    /// Answers `Available`, or what is wrong; maybe inside the call.
    virtual void CheckDependencies(const Action<const std::string&>& onStatus) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
    virtual void AddLogLine(const std::string& line) = 0;
    virtual void RecordNonFatal(const std::exception& exception) = 0;
};

} // namespace Quorvel::Host
