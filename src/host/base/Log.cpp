/*
 * Writes log lines to stderr and hands them to listeners, all under one lock. The terminal gets
 * mark-up turned into escape sequences, or dropped when stderr is no terminal, while listeners get
 * the line as written. The print threshold holds back terminal output alone. One scanner does both
 * the stripping and the colouring.
 */
#include "host/base/Log.h"

#include "host/base/Geometry.h"
#include "host/base/Signal.h"

#include <cstdio>
#include <fmt/format.h>
#include <mutex>
#include <unistd.h>

namespace Quorvel::Host {

namespace {

// Not a Global: threads write here, and so do the destructors of globals.
struct Sink
{
    // Recursive, so that a listener may itself log, or add and remove listeners, on the thread
    // that holds the lock.
    std::recursive_mutex Mutex;
    Signal<Log::Channel, const std::string&> Listeners;
    Log::Channel Threshold = Log::Channel::Warning;
};

Sink& TheSink()
{
    static Sink sink;
    return sink;
}

/// The terminal's counterpart of a tag, or nothing when the text between the brackets is no mark-up.
std::optional<std::string> EscapeFor(std::string_view tag)
{
    if (tag == "b")
        return "\x1b[1m";
    if (tag == "/b")
        return "\x1b[22m";
    if (tag == "/color")
        return "\x1b[39m";
    if (!tag.starts_with("color="))
        return std::nullopt;
    // A malformed colour falls back to white, and alpha is dropped. "color=#FF8000" gives
    // 255;128;0.
    const Color colour = Color::Parse(tag.substr(6)).value_or(Color::White());
    return fmt::format("\x1b[38;2;{:.0f};{:.0f};{:.0f}m", colour.R * 255, colour.G * 255, colour.B * 255);
}

std::string ReplaceMarkup(std::string_view line, bool withEscapes)
{
    std::string result;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // A "<" that opens no known tag is copied alone and the scan goes on right after it, so in
        // "a < b <b>" the real tag is still found.
        const size_t close = c == '<' ? line.find('>', at) : line.npos;
        if (const auto escape = close == line.npos ? std::nullopt : EscapeFor(line.substr(at + 1, close - at - 1))) {
            if (withEscapes)
                result += *escape;
            // The loop's own increment then steps past the ">".
            at = close;
        } else {
            // Lines quote server text, which must not steer the terminal.
            result += c == '\x1b' ? '?' : c;
        }
    }
    return result;
}

} // namespace

void Log::Write(Channel channel, std::string_view line)
{
    // Indexed by channel, so the order must match the enum's.
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "fault: "};
    static const bool isTerminal = isatty(STDERR_FILENO);

    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.Mutex);
    if (channel >= sink.Threshold)
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(channel)], ReplaceMarkup(line, isTerminal).c_str());
    sink.Listeners(channel, std::string(line));
}

void Log::CaughtException()
{
    try {
        // Rethrows the exception being handled to learn its type. With none being handled, this
        // would end the process.
        throw;
    } catch (const std::exception& exception) {
        Fault(fmt::format("Exception: {}", exception.what()));
    } catch (...) {
        Fault("Exception of an unknown kind");
    }
}

void Log::AddListener(const Listener& listener)
{
    const std::scoped_lock lock(TheSink().Mutex);
    TheSink().Listeners += listener;
}

void Log::RemoveListener(const Listener& listener)
{
    const std::scoped_lock lock(TheSink().Mutex);
    TheSink().Listeners -= listener;
}

void Log::SetPrintThreshold(Channel lowest)
{
    const std::scoped_lock lock(TheSink().Mutex);
    TheSink().Threshold = lowest;
}

std::string Log::StripMarkup(std::string_view line)
{
    return ReplaceMarkup(line, false);
}

std::string Log::ToTerminalColours(std::string_view line)
{
    return ReplaceMarkup(line, true);
}

} // namespace Quorvel::Host
