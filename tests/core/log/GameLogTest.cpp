/*
 * Checks what a logger sends to the host's log and to the crash log. The host's lines carry a tag,
 * while crash log lines have a prefix for warnings and errors instead. LogCapture also owns the
 * crash log callbacks, so it is declared first.
 */
#include "core/log/GameLog.h"

#include "host/base/Type.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quorvel::Core {
namespace {

using testing::ElementsAre;

struct Tailor : Object
{
    static void Describe(Type<Tailor>& type) { type.Attribute(GameLogTag{"Atelier"}); }
};

TEST(GameLog, TagsTheHostsLinesAndPrefixesTheCrashLogs)
{
    LogCapture logged;
    std::vector<std::string> crashLog;
    GameLog logger = GameLog::CreateLogger<Tailor>({1, 0, 0});
    // IR takes its text as it is, so braces need no escaping.
    logger.IR("{raw}");
    GameLog::SetCrashLog({&logged, [&](const std::string& line) { crashLog.push_back(line); }});
    logger.D("{0:D2} pins", 7);
    // Braces that arrive through an argument are not read as placeholders.
    logger.A("{0}", "{torn}");
    GameLog::Warning("loose thread");
    logger.SetEnabled(false);
    // A disabled logger must not even format, since this placeholder has no argument.
    logger.E("{9}");

    EXPECT_THAT(logged.Lines,
                ElementsAre("[Tailor] {raw}", "[Tailor] 07 pins", "[Tailor] {torn}", "[QuorLog] loose thread"));
    EXPECT_EQ(logged.Problems.size(), 2u);
    EXPECT_THAT(crashLog, ElementsAre("07 pins", "Error: {torn}", "Warning: loose thread"));
}

TEST(GameLog, ColoursTheTagRedGreenBlueAlpha)
{
    std::vector<std::string> raw;
    Object listener;
    Log::AddListener({&listener, [&](Log::Channel, const std::string& line) { raw.push_back(line); }});
    GameLog::Warning("{frayed}");
    // Components are held to the range 0 to 1 and scaled to a byte: 0.2 x 255 = 51 is 33, 1.5
    // gives FF, -1 gives 00, and 0.5 rounds up to 80.
    GameLog::CreateLogger("Seam", {0.2f, 1.5f, -1, 0.5f}).IR("x");
    EXPECT_THAT(raw, ElementsAre("[<color=#A6BAA8FF>QuorLog</color>] {frayed}", "[<color=#33FF0080>Seam</color>] x"));
}

TEST(GameLog, WritesTheCrashLogOnTheMainThreadOnly)
{
    LogCapture logged;
    std::vector<std::string> crashLog;
    GameLog::SetCrashLog({&logged, [&](const std::string& line) { crashLog.push_back(line); }});
    // The host's log gets the line at once. The crash log line waits until the main thread next
    // logs, and is then written ahead of the new one.
    std::thread([] { GameLog::Warning("not sent"); }).join();
    EXPECT_THAT(logged.Lines, ElementsAre("[QuorLog] not sent"));
    EXPECT_THAT(crashLog, ElementsAre());

    GameLog::Info("reconnecting");
    EXPECT_THAT(crashLog, ElementsAre("Warning: not sent", "reconnecting"));
}

TEST(GameLog, KeepsASendersTagAfterItHasGone)
{
    // Registering makes the tag attribute known, so the sender is shown as Atelier and not by its
    // class name.
    Register<Tailor>();
    LogCapture logged;
    GameLog logger = GameLog::CreateLogger("Plain", {});
    {
        Tailor tailor;
        logger.SetSender(&tailor);
        logger.IR("in");
    }
    // The sender is destroyed by now, so the logger must have kept the tag itself and not look it
    // up through the pointer.
    logger.IR("out");
    EXPECT_THAT(logged.Lines, ElementsAre("[Atelier] in", "[Atelier] out"));
}

} // namespace
} // namespace Quorvel::Core
