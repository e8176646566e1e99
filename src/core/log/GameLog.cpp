/*
 * Formats messages, puts a coloured tag in front and writes them to the host's log, then offers
 * the bare message to a crash log callback if one is set. The levelled calls, raw calls and
 * exceptions all meet in GenericLog, which picks the channel and crash prefix from one table. The
 * crash side runs through a mutex-guarded backlog that lives apart from the CrashLog global: other
 * threads only leave lines there, and the thread that made the CrashLog takes them out and calls
 * the callback.
 */
#include "core/log/GameLog.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/base/TypeInfo.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Quorvel::Core {

namespace {

/// Delegates and globals belong to the main thread, so a line from another thread waits for the main thread's next.
/// Not a Global: a socket's thread may log while those are being destroyed.
struct CrashBacklog
{
    std::mutex Mutex;
    /// None while there is no crash log.
    std::thread::id MainThread;
    std::vector<std::string> Lines;

    // Runs at both ends of a CrashLog's life: a real id opens the backlog, the empty id closes it.
    // Lines still waiting are dropped either way.
    void Restart(std::thread::id mainThread)
    {
        const std::scoped_lock lock(Mutex);
        MainThread = mainThread;
        Lines.clear();
    }

    /// Returns the lines that the calling thread is to write now.
    std::vector<std::string> Add(std::string line)
    {
        const std::scoped_lock lock(Mutex);
        if (MainThread == std::thread::id())
            return {};
        // Queued before the thread is checked, so that lines keep their order. If a worker adds
        // "a" and "b" and the main thread then adds "c", the worker gets nothing back and the main
        // thread gets all three.
        Lines.push_back(std::move(line));
        if (MainThread != std::this_thread::get_id())
            return {};
        // The lines are handed out rather than written here, so the callback runs after the lock
        // is released and may itself log without locking the mutex twice.
        return std::exchange(Lines, {});
    }
};

CrashBacklog& Backlog()
{
    static CrashBacklog backlog;
    return backlog;
}

struct CrashLog
{
    // Whichever thread constructs this becomes the one that writes the backlog, so the first use
    // has to be on the main thread.
    CrashLog() { Backlog().Restart(std::this_thread::get_id()); }
    ~CrashLog() { Backlog().Restart({}); }

    Action<const std::string&> Write;
};

struct Route
{
    Log::Channel Channel;
    const char* CrashPrefix;
};

/// By level.
constexpr Route Routes[] = {
    {Log::Channel::Info, ""},         {Log::Channel::Info, ""},         {Log::Channel::Warning, "Warning: "},
    {Log::Channel::Error, "Error: "}, {Log::Channel::Error, "Error: "}, {Log::Channel::Error, "Exception: "},
};

// The sender's own answer wins over its class's attribute, and the full type name is the last
// resort.
std::string TagOf(const Object& sender)
{
    if (const auto* supplier = dynamic_cast<const IGameLogTagSupplier*>(&sender))
        return supplier->Tag();
    const TypeInfo* type = TypeRegistry::Find(typeid(sender));
    if (const GameLogTag* mark = type ? type->FindAttribute<GameLogTag>() : nullptr)
        return mark->Tag;
    return FullTypeName(typeid(sender));
}

} // namespace

GameLog::GameLog(std::string tag, Color color, bool isLogging)
    : _tag(std::move(tag)), _color(color), _isLogging(isLogging)
{
}

GameLog GameLog::CreateLogger(std::string tag, Color color, bool startLogging)
{
    return {std::move(tag), color, startLogging};
}

const GameLog& GameLog::GlobalLogger()
{
    static const GameLog logger = CreateLogger("QuorLog", {0.65f, 0.73f, 0.66f});
    return logger;
}

void GameLog::SetSender(const Object* sender)
{
    _sender = sender ? sender->GetLife() : Life();
}

void GameLog::SetCrashLog(Action<const std::string&> crashLog)
{
    Global<CrashLog>().Write = std::move(crashLog);
}

void GameLog::X(const std::exception& exception) const
{
    GenericLog(LogLevel::Exception, FullTypeName(typeid(exception)) + ": " + exception.what());
}

void GameLog::Write(LogLevel level, std::string_view format, std::initializer_list<FormatArg> args) const
{
    // Checked before formatting, so that a disabled logger does not pay for it. GenericLog checks
    // again for the raw calls.
    if (_isLogging)
        GenericLog(level, FormatList(format, args));
}

void GameLog::GenericLog(LogLevel level, std::string_view message) const
{
    const auto index = static_cast<std::size_t>(level);
    // A negative level becomes a huge index in the cast, so this one comparison rejects it too.
    if (!_isLogging || index >= std::size(Routes))
        return;
    if (const Object* sender = _sender.Get())
        _tag = TagOf(*sender);

    const Route& route = Routes[index];
    Log::Write(route.Channel, ("[<color=#" + _color.ToHex() + ">" + _tag + "</color>] ").append(message));
    for (const std::string& line : Backlog().Add(std::string(route.CrashPrefix).append(message)))
        if (const CrashLog* crashLog = ExistingGlobal<CrashLog>())
            crashLog->Write(line);
}

} // namespace Quorvel::Core
