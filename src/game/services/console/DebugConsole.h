#pragma once

#include "host/base/Log.h"

#include <mutex>
#include <vector>

namespace Quorvel::Game {

/// Keeps every line that is logged, from any thread, for the developer console to list.
class DebugConsole final : public Object
{
public:
    struct LogLine
    {
        /// Without mark-up.
        std::string Text;
        Log::Channel LogType = Log::Channel::Info;
    };

    /// It collects from the first call on.
    static DebugConsole& Instance();

    DebugConsole();
    ~DebugConsole() override;

    bool IsEnabled() const { return _isEnabled; }
    /// What is logged while it is off is lost.
    void ToggleLogging();

    std::vector<LogLine> LinesFrom(size_t index) const;

private:
    void HandleLog(Log::Channel channel, const std::string& text);

    mutable std::mutex _mutex;
    std::vector<LogLine> _logList;
    bool _isEnabled = false;
};

} // namespace Quorvel::Game
