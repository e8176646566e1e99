#pragma once

#include "core/utility/Format.h"
#include "host/base/Delegate.h"
#include "host/base/Geometry.h"
#include "host/base/TypeName.h"

#include <exception>

namespace Quorvel::Core {

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
    Assert,
    Exception
};

/// A class attribute: the tag of a logger whose sender is of that class.
struct GameLogTag
{
    std::string Tag;
};

/// A sender that names its tag itself.
class IGameLogTagSupplier
{
public:
    virtual ~IGameLogTagSupplier() = default;
    virtual std::string Tag() const = 0;
};

/// Writes lines under a coloured tag. A class keeps its logger at the top of its .cpp:
///
///     const GameLog Logger = GameLog::CreateLogger<DuelController>({0.5f, 0.8f, 0.4f});
///     Logger.W("No opponent for challenge {0}", id);
///
/// D, I, W, E and A take a format, for the levels Debug to Assert; with an R they take a message as it stands.
class GameLog
{
public:
    static GameLog CreateLogger(std::string tag, Color color, bool startLogging = true);
    template <class T>
    static GameLog CreateLogger(Color color, bool startLogging = true)
    {
        return CreateLogger(TypeName(typeid(T)), color, startLogging);
    }

    bool Enabled() const { return _isLogging; }
    void SetEnabled(bool enabled) { _isLogging = enabled; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// Each line then takes its tag from the sender, and the last such tag stays when the sender goes.
    void SetSender(const Object* sender);

    // clang-format off
    void D(std::string_view format, const auto&... args) const { Write(LogLevel::Debug, format, {FormatArg(args)...}); }
    void I(std::string_view format, const auto&... args) const { Write(LogLevel::Info, format, {FormatArg(args)...}); }
    void W(std::string_view format, const auto&... args) const { Write(LogLevel::Warning, format, {FormatArg(args)...}); }
    void E(std::string_view format, const auto&... args) const { Write(LogLevel::Error, format, {FormatArg(args)...}); }
    void A(std::string_view format, const auto&... args) const { Write(LogLevel::Assert, format, {FormatArg(args)...}); }
    // clang-format on
    void DR(std::string_view message) const { GenericLog(LogLevel::Debug, message); }
    void IR(std::string_view message) const { GenericLog(LogLevel::Info, message); }
    void WR(std::string_view message) const { GenericLog(LogLevel::Warning, message); }
    void ER(std::string_view message) const { GenericLog(LogLevel::Error, message); }
    void AR(std::string_view message) const { GenericLog(LogLevel::Assert, message); }
    void X(const std::exception& exception) const;
    void GenericLog(LogLevel level, std::string_view message) const;

    // For code that has no logger of its own.
    static void DebugFormat(std::string_view format, const auto&... args) { GlobalLogger().D(format, args...); }
    static void InfoFormat(std::string_view format, const auto&... args) { GlobalLogger().I(format, args...); }
    static void WarningFormat(std::string_view format, const auto&... args) { GlobalLogger().W(format, args...); }
    static void ErrorFormat(std::string_view format, const auto&... args) { GlobalLogger().E(format, args...); }
    static void AssertFormat(std::string_view format, const auto&... args) { GlobalLogger().A(format, args...); }
    static void Debug(std::string_view message) { GlobalLogger().DR(message); }
    static void Info(std::string_view message) { GlobalLogger().IR(message); }
    static void Warning(std::string_view message) { GlobalLogger().WR(message); }
    static void Error(std::string_view message) { GlobalLogger().ER(message); }
    static void Assert(std::string_view message) { GlobalLogger().AR(message); }
    static void Exception(const std::exception& exception) { GlobalLogger().X(exception); }

    /// While crash reports are collected, every message also goes here, with its level in place of its tag.
    static void SetCrashLog(Action<const std::string&> crashLog);

private:
    GameLog(std::string tag, Color color, bool isLogging);

    static const GameLog& GlobalLogger();
    void Write(LogLevel level, std::string_view format, std::initializer_list<FormatArg> args) const;

    mutable std::string _tag;
    Life _sender;
    Color _color;
    bool _isLogging;
};

} // namespace Quorvel::Core
