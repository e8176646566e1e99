#pragma once

#include "drive/Command.h"
#include "drive/Session.h"
#include "drive/TestServer.h"

#include <istream>
#include <map>
#include <random>

namespace Quorvel::Drive {

/// Carries out a script's commands; docs/testing.md lists them. The game starts at the first command that needs it.
class Driver
{
public:
    /// Nothing when the arguments asked only for help or the version. Throws on a bad one.
    static std::optional<Settings> ReadSettings(const std::vector<std::string>& arguments);

    explicit Driver(std::vector<std::string> arguments);
    ~Driver();

    /// Runs the script and quits the game. On a failure it says why and returns false.
    bool Run(const std::string& script);
    /// For tests: runs these lines and leaves the game running. On a failure it says why and throws.
    void Play(const std::string& lines);

private:
    /// Seconds that a command waits before it fails.
    static constexpr double Patience = 60;

    void RunFile(const std::filesystem::path& file);
    void RunLines(std::istream& lines, const std::filesystem::path& file);
    void Execute(Command& command);
    void ReportFailure(const std::string& reason);

    Settings CurrentSettings(const std::vector<std::string>& overrides = {});
    Session& Running();
    Session& Awake();
    std::filesystem::path BesideScript(const std::string& name) const;

    void AddOptions(Command& command);
    void Put(Command& command);
    void Tutorials(Command& command);
    void Include(Command& command);
    void Restart(Command& command);
    void Server(Command& command);
    void Wait(Command& command);
    void Idle(Command& command);
    void Until(Command& command);
    void Gone(Command& command);
    void Tap(Command& command);
    void Dismiss(Command& command);
    void Drag(Command& command);
    void Wheel(Command& command);
    void Reveal(Command& command);
    void Type(Command& command);
    void PressKey(Command& command);
    void Skip(Command& command);
    void Pause(Command& command);
    void Resume(Command& command);
    void Link(Command& command);
    void Shot(Command& command);
    void Tree(Command& command);
    void Monkey(Command& command);
    void Seek(Command& command);
    void Stats(Command& command);

    /// Where each open script has got to, outermost first.
    struct Position
    {
        std::filesystem::path File;
        int Line = 0;
        std::string Text;
    };

    std::vector<std::string> _arguments;
    std::vector<std::string> _scriptOptions;
    std::vector<Position> _positions;
    std::filesystem::path _freshFolder;
    std::optional<TestServer> _server;
    Session _session;
    /// Its own, so that the monkey's choices do not change the game's luck.
    std::optional<std::mt19937> _monkey;
    /// How often it has touched each node, by path.
    std::map<std::string, int> _monkeyTouches;
};

} // namespace Quorvel::Drive
