#pragma once

#include "host/base/Delegate.h"

#include <string>
#include <string_view>

namespace Quorvel::Host {

/// The host's log. Lines may carry `<color=#RRGGBBAA>` and `<b>` mark-up. It may be written from any thread.
class Log
{
public:
    enum class Channel
    {
        Info,
        Warning,
        Error,
        /// A mistake of ours: an escaped exception, a missing asset, text, reference or handler. Fails a playthrough.
        Fault
    };
    using Listener = Action<Channel, const std::string&>;

    static void Write(Channel channel, std::string_view line);
    static void Info(std::string_view line) { Write(Channel::Info, line); }
    static void Warning(std::string_view line) { Write(Channel::Warning, line); }
    static void Error(std::string_view line) { Write(Channel::Error, line); }
    static void Fault(std::string_view line) { Write(Channel::Fault, line); }
    /// Inside a catch block: logs what was caught as a fault.
    static void CaughtException();

    /// Listeners run on the writer's thread, one line at a time.
    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);

    /// Quieter lines reach listeners but not the terminal. Warning unless set.
    static void SetPrintThreshold(Channel lowest);

    static std::string StripMarkup(std::string_view line);
    static std::string ToTerminalColours(std::string_view line);
};

/// Runs the callable; an exception ends only it, and is logged. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& callable)
{
    try {
        callable();
        return true;
    } catch (...) {
        Log::CaughtException();
        return false;
    }
}

} // namespace Quorvel::Host
