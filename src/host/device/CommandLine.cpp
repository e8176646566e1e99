#include "host/device/CommandLine.h"

#include "host/device/Device.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace Quorvel::Host {

namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

void ReadSize(std::string_view text, Options& options)
{
    const auto read = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), side);
        return error == std::errc() && end == digits.end() && side >= SmallestSide && side <= LargestSide;
    };
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !read(text.substr(0, cross), options.WindowWidth) ||
        !read(text.substr(cross + 1), options.WindowHeight))
        throw CLI::ValidationError("--size", "expected WxH, as in 540x960, with sides from 90 to 8192");
}

auto UrlWithScheme(const std::string& scheme)
{
    return [scheme](const std::string& url) -> std::string {
        for (const std::string& start : {scheme + "://", scheme + "s://"})
            if (url.starts_with(start) && url.size() > start.size())
                return {};
        return "expected a URL that starts with " + scheme + ":// or " + scheme + "s://";
    };
}

// Beside the program, in an installation's share folder, or in the checkout that it was built in.
fs::path FindAssets()
{
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/stylaria/assets", "../../assets"})
        if (fs::exists(folder / place / "catalogue.xml"))
            return fs::canonical(folder / place);
    throw std::runtime_error("Cannot find the game's assets; name their folder with --assets.");
}

} // namespace

struct CommandLine::Parser : CLI::App
{
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : _parser(std::make_unique<Parser>(description, program)), _options(options)
{
    Parser& parser = *_parser;
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", program + ' ' + Device::Version());
    parser.add_option("--data-dir", options.DataDir, "Saves and preferences (default: $XDG_DATA_HOME/stylaria)")
        ->type_name("DIR");
    parser.add_option("--assets", options.AssetsDir, "The shipped content (default: found from the executable)")
        ->type_name("DIR");
    parser.add_option("--server", options.ServerUrl, "Play online at this ws:// or wss:// endpoint (default: offline)")
        ->type_name("URL")
        ->check(UrlWithScheme("ws"));
    parser.add_option("--content-url", options.ContentUrl, "Where newer texts are downloaded from (default: nowhere)")
        ->type_name("URL")
        ->check(UrlWithScheme("http"));
    parser.add_flag("--debug", options.Debug, "Run as a debug build, which has the developer console");
    parser.add_option("--link", options.Link, "A deep link to follow")->type_name("URL");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            "The picture's size in pixels (default: 540x960)")
        ->type_name("WxH");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    _parser->add_flag(name, value, help);
}

void CommandLine::AddNumber(const std::string& name, std::optional<int64_t>& value, const std::string& help)
{
    _parser->add_option_function<int64_t>(
        name, [&value](int64_t number) { value = number; }, help);
}

void CommandLine::AddArgument(const std::string& name, std::string& value, const std::string& help)
{
    _parser->add_option(name, value, help)->required();
}

bool CommandLine::Parse(const std::vector<std::string>& arguments)
{
    try {
        _parser->parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& request) {
        _parser->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    if (_options.AssetsDir.empty())
        _options.AssetsDir = FindAssets();
    return true;
}

} // namespace Quorvel::Host
