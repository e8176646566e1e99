/*
 * Reads a script line by line, finds each line's command in a table and calls the method for it.
 * Settings are put together afresh from the script's options and the driver's arguments whenever
 * they are needed, and the game starts with them when a command first asks for Running or Awake.
 * Errors travel as exceptions up to Run or Play, which report them from _positions, the stack of
 * scripts that are open. Options, a temporary data folder and a test server outlive a single game,
 * so a restart finds them again.
 */
#include "drive/Driver.h"

#include "drive/Snapshot.h"
#include "host/base/Files.h"
#include "host/device/CommandLine.h"
#include "host/device/Device.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Quorvel::Drive {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t DeepestInclude = 16;

} // namespace

std::optional<Settings> Driver::ReadSettings(const std::vector<std::string>& arguments)
{
    Settings settings;
    CommandLine commandLine("stylaria-drive", "Plays Stylaria from a script, with no window.", settings.Game);
    commandLine.AddNumber("--seed", settings.Seed, "Seeds the game's luck and the monkey (default: 1)");
    commandLine.AddNumber("--now", settings.Now, "The Unix time to start at (default: the present)");
    commandLine.AddNumber("--slow-frames", settings.SlowFrameMs,
                          "Describe on standard error each frame over this many ms of the main thread's CPU time");
    commandLine.AddFlag("--draw", settings.Draw, "Draw every frame that changed, as the window does");
    commandLine.AddFlag("--check-drawing", settings.CheckDrawing,
                        "With --draw: draw each frame in full as well, and fail where that differs from the frame");
    commandLine.AddFlag("--hurry", settings.Hurry, "Keep to virtual time with a server too");
    commandLine.AddFlag("--fresh", settings.Fresh,
                        "A new player: a throwaway data folder and a fixed date, unless given");
    commandLine.AddArgument("SCRIPT", settings.Script, "The script, or - for standard input");
    if (!commandLine.Parse(arguments))
        return std::nullopt;
    return settings;
}

Driver::Driver(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

Driver::~Driver()
{
    // The game must be gone before its folder is.
    _session.Quit();
    std::error_code ignored;
    if (!_freshFolder.empty())
        fs::remove_all(_freshFolder, ignored);
}

bool Driver::Run(const std::string& script)
{
    try {
        if (script == "-")
            RunLines(std::cin, "stdin");
        else
            RunFile(script);
        // A script that needed no game still starts one here. Quitting comes before the check, so
        // a fault logged on the way out fails the run too.
        Running().Quit();
        _session.ThrowIfFaulted();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(error.what());
        return false;
    }
}

void Driver::Play(const std::string& lines)
{
    try {
        std::istringstream stream(lines);
        RunLines(stream, "test");
    } catch (const std::exception& error) {
        ReportFailure(error.what());
        // RunLines leaves its entries behind when it throws, and the next Play would report them
        // and count them towards the include depth.
        _positions.clear();
        throw;
    }
}

void Driver::RunFile(const fs::path& file)
{
    std::ifstream lines(file);
    // On Linux a folder can be opened as a stream and would then read as an empty script.
    if (!lines || fs::is_directory(file))
        throw std::runtime_error("cannot read the script " + file.string());
    RunLines(lines, file);
}

void Driver::RunLines(std::istream& lines, const fs::path& file)
{
    if (_positions.size() == DeepestInclude)
        throw std::runtime_error("scripts include each other without end");
    // A failure leaves the positions standing, for the report.
    _positions.push_back({file, 0, {}});
    for (std::string line; std::getline(lines, line);) {
        // Place and text are set before the line is parsed, so an unclosed quote is reported at
        // its own line.
        ++_positions.back().Line;
        _positions.back().Text = line;
        _session.SetPlace(fmt::format("{}:{}: {}", file.filename().string(), _positions.back().Line, line));
        Command command(line);
        if (!command.Name().empty())
            Execute(command);
    }
    _positions.pop_back();
}

void Driver::Execute(Command& command)
{
    static constexpr std::pair<std::string_view, void (Driver::*)(Command&)> Commands[] = {
        {"wait", &Driver::Wait},       {"until", &Driver::Until},        {"gone", &Driver::Gone},
        {"tap", &Driver::Tap},         {"dismiss", &Driver::Dismiss},    {"drag", &Driver::Drag},
        {"wheel", &Driver::Wheel},     {"reveal", &Driver::Reveal},      {"type", &Driver::Type},
        {"key", &Driver::PressKey},    {"skip", &Driver::Skip},          {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},   {"link", &Driver::Link},          {"shot", &Driver::Shot},
        {"tree", &Driver::Tree},       {"monkey", &Driver::Monkey},      {"stats", &Driver::Stats},
        {"include", &Driver::Include}, {"options", &Driver::AddOptions}, {"put", &Driver::Put},
        {"restart", &Driver::Restart}, {"server", &Driver::Server},      {"tutorials", &Driver::Tutorials},
        {"seek", &Driver::Seek},       {"idle", &Driver::Idle}};

    std::string known;
    for (const auto& [name, method] : Commands) {
        if (name == command.Name()) {
            (this->*method)(command);
            // Left-over words are an error, but one found only after the command has acted.
            // Commands such as Tap check for themselves before they touch the game.
            command.ExpectEnd();
            std::cout.flush();
            return _session.ThrowIfFaulted();
        }
        known += ' ' + std::string(name);
    }
    throw std::runtime_error("no such command; there are:" + known);
}

void Driver::ReportFailure(const std::string& reason)
{
    std::cout.flush();
    if (_session.IsRunning()) {
        // The picture is named after the outermost script, even when an included one failed:
        // a/login.txt gives failures/login.png beside the program.
        Guarded([this] {
            std::cerr << "On the screen, back to front:\n";
            Snapshot().Print(std::cerr);
            const std::string name = _positions.empty() ? "script" : _positions.front().File.stem().string();
            const fs::path picture = fs::canonical("/proc/self/exe").parent_path() / "failures" / (name + ".png");
            _session.SaveShot(picture);
            std::cerr << "Picture: " << picture.string() << '\n';
        });
    }
    // Last, where it is seen.
    for (const Position& position : _positions)
        std::cerr << fmt::format("{}:{}: {}\n", position.File.string(), position.Line, position.Text);
    std::cerr << "stylaria-drive: " << reason << '\n';
}

Settings Driver::CurrentSettings(const std::vector<std::string>& overrides)
{
    // The script's options come first, the driver's own arguments next and the overrides of one
    // `restart` last. The overrides are not stored, so they hold for that start alone.
    std::vector<std::string> arguments = _scriptOptions;
    arguments.insert(arguments.end(), _arguments.begin(), _arguments.end());
    arguments.insert(arguments.end(), overrides.begin(), overrides.end());
    std::optional<Settings> settings = ReadSettings(arguments);
    if (!settings)
        throw std::runtime_error("--help and --version do not belong in a script");

    if (settings->Fresh && settings->Game.DataDir.empty()) {
        // The folder is made once and kept for later starts, so a restarted game gets the same
        // one. mkdtemp writes the real name over the X's in place. A data folder given by option
        // never gets into _freshFolder, which the destructor deletes.
        if (_freshFolder.empty()) {
            std::string pattern = fs::temp_directory_path() / "stylaria-drive-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
            _freshFolder = pattern;
        }
        settings->Game.DataDir = _freshFolder;
    }
    return *settings;
}

Session& Driver::Running()
{
    if (!_session.IsRunning())
        _session.Start(CurrentSettings());
    return _session;
}

Session& Driver::Awake()
{
    Running();
    if (Device::IsPaused())
        throw std::runtime_error("the game is in the background; `resume` first");
    return _session;
}

fs::path Driver::BesideScript(const std::string& name) const
{
    // A file beside the script wins, and one in the working directory is used only if the first is
    // missing. With neither, the path beside the script is returned, so an error names that one.
    // Needs an open script, for _positions.back().
    const fs::path beside = _positions.back().File.parent_path() / name;
    return fs::exists(beside) || !fs::exists(name) ? beside : fs::path(name);
}

void Driver::AddOptions(Command& command)
{
    if (_session.IsRunning())
        throw std::runtime_error("the game is running already; put `options` first, or give them to `restart`");
    for (std::string& word : command.TakeRest())
        _scriptOptions.push_back(std::move(word));
    // The result is dropped: this makes a bad option fail on its own line instead of when the game
    // starts.
    CurrentSettings();
}

void Driver::Put(Command& command)
{
    const fs::path source = BesideScript(command.Take("FILE").Text);
    const fs::path name = command.AtEnd() ? source.filename() : fs::path(command.Take("NAME").Text);
    const fs::path folder = CurrentSettings().Game.DataDir;
    if (folder.empty())
        throw std::runtime_error("this would overwrite a real player's files; give --fresh or --data-dir");
    const std::optional<std::string> bytes = Files::Read(source);
    if (!bytes)
        throw std::runtime_error("cannot read " + source.string());
    Files::WriteAtomically(folder / name, *bytes);
}

void Driver::Tutorials(Command& command)
{
    const Word state = command.Take("done or due");
    if (state.Text != "done" && state.Text != "due")
        throw std::runtime_error("tutorials are either done or due");
    // This does not start the game. The session acts on it in the last loading phase, so a game
    // already loaded shows no change until a restart.
    _session.SetTutorialsDone(state.Text == "done");
}

void Driver::Include(Command& command)
{
    RunFile(BesideScript(command.Take("FILE").Text));
}

void Driver::Restart(Command& command)
{
    // Worked out before the old game quits, so a bad option leaves that game running.
    const Settings settings = CurrentSettings(command.TakeRest());
    Running().Quit();
    _session.Start(settings);
}

void Driver::Server(Command& command)
{
    std::vector<std::string> words = command.TakeRest();
    if (words.size() >= 2 && words[0] == "start") {
        if (_server)
            throw std::runtime_error("a server is running already");
        // From `start bin/server 80` this leaves the program and its arguments, with the program
        // then looked up beside the script.
        words.erase(words.begin());
        words[0] = BesideScript(words[0]);
        _server.emplace(words);
        // Later starts get the address from here; a game that is running keeps its old settings
        // until `restart`.
        _scriptOptions.insert(_scriptOptions.end(), {"--server", _server->Url()});
        return;
    }
    if (!_server || words.empty())
        throw std::runtime_error("expected `server start PROGRAM`, and after that `server COMMAND`");

    // `server until ok* status` sends status again between frames until the answer matches ok*.
    // The last answer is kept outside the lambda for the error message.
    if (words.size() >= 3 && words[0] == "until") {
        std::string answer;
        const auto answered = [&] {
            answer = _server->Ask({words.begin() + 2, words.end()});
            return Matches(words[1], answer);
        };
        if (!Running().WaitUntil(Patience, answered))
            throw std::runtime_error("the server still answers: " + answer);
        return;
    }
    std::cout << _server->Ask(words) << '\n';
}

} // namespace Quorvel::Drive
