/*
 * Wraps a CLI11 parser whose options write straight into the caller's Options and variables, which
 * must therefore outlive the parsing. The constructor adds the shared options, the Add methods add
 * more, and Parse comes last. The manual page is built from the same parser, so an added option
 * appears there without further work. Mistakes that the parser finds leave Parse as
 * CommandLineError.
 */
#include "host/device/CommandLine.h"

#include "host/device/Device.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <iostream>

namespace Quorvel::Host {

namespace {

namespace fs = std::filesystem;

// The message in ReadSize spells out both limits, so change them together.
constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

// "540x960" splits at the first x into 540 and 960. Each half must be a number to its last
// character, so "540x960x" and "540x960px" fail, as does a side outside the limits.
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
    // Starts from the running executable and not the working directory, so the game can be
    // launched from anywhere. The first folder with a catalogue.xml wins.
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/stylaria/assets", "../../assets"})
        if (fs::exists(folder / place / "catalogue.xml"))
            return fs::canonical(folder / place);
    throw std::runtime_error("Cannot find the game's assets; name their folder with --assets.");
}

// Text as roff prints it: a backslash or a hyphen said plainly, and no line taken for a request.
std::string Roff(std::string_view text)
{
    // "--size" becomes "\-\-size", and a backslash becomes "\e". The "\&" after a line break, or
    // before a leading dot or quote, prints nothing but keeps roff from reading the line as a
    // request.
    std::string roff;
    for (const char c : text) {
        if (c == '\\' || c == '-')
            roff += '\\';
        roff += c == '\\' ? 'e' : c;
        if (c == '\n')
            roff += "\\&";
    }
    return text.starts_with('.') || text.starts_with('\'') ? "\\&" + roff : roff;
}

} // namespace

// Defined here so that the header can do without CLI11.
struct CommandLine::Parser : CLI::App
{
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : _parser(std::make_unique<Parser>(description, program)), _options(options), _program(program)
{
    Parser& parser = *_parser;
    // Must come before the options are added, because each new option copies the defaults as they
    // stand then.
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
    parser.add_option("--link", options.Link, "A link to follow, such as stylaria://open?landing_challenge=ID")
        ->type_name("URL");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); },
            "The picture's size in pixels (default: 540x960)")
        ->type_name("WxH");
}

// Stands here because the unique_ptr can delete a Parser only where that type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    _parser->add_flag(name, value, help);
}

void CommandLine::AddNumber(const std::string& name, std::optional<int64_t>& value, const std::string& help)
{
    // Goes through a callback so that the optional stays empty when the option is not given, which
    // sets that case apart from a given 0.
    _parser->add_option_function<int64_t>(
        name, [&value](int64_t number) { value = number; }, help);
}

void CommandLine::AddManualPage(const std::string& summary, std::vector<std::pair<std::string, std::string>> sections)
{
    _summary = summary;
    _sections = std::move(sections);
    // In no group, so that --help leaves it out.
    _parser->add_flag("--manual-page", _manualPageWanted, "Print the manual page")->group("");
}

std::string CommandLine::ManualPage() const
{
    std::string synopsis = ".B " + Roff(_program) + "\n[\\fIOPTION\\fR]...\n";
    std::string options;
    for (const CLI::Option* option : _parser->get_options()) {
        if (option->get_group().empty())
            continue;
        // A positional argument has no dashes to list, so it goes into the synopsis instead of the
        // options.
        if (option->get_positional()) {
            synopsis += "\\fI" + Roff(option->get_name(true)) + "\\fR\n";
            continue;
        }
        std::string names;
        for (const std::string& name : option->get_snames())
            names += (names.empty() ? "\\-" : ", \\-") + Roff(name);
        for (const std::string& name : option->get_lnames())
            names += (names.empty() ? "\\-\\-" : ", \\-\\-") + Roff(name);
        // A flag expects no value and so shows no type. The --size option comes out as "\-\-size
        // \fIWxH\fR".
        if (const std::string& type = option->get_type_name(); !type.empty() && option->get_expected_min() > 0)
            names += " \\fI" + Roff(type) + "\\fR";
        options += ".TP\n.B " + names + "\n" + Roff(option->get_description()) + "\n";
    }

    std::string upper = _program;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Section 6 holds games. No date, so that every build of one version writes the same page.
    std::string page = fmt::format(".TH {} 6 \"\" \"{}\" \"Games\"\n.SH NAME\n{} \\- {}\n.SH SYNOPSIS\n{}", Roff(upper),
                                   Roff(_program + ' ' + Device::Version()), Roff(_program), Roff(_summary), synopsis);
    // The options follow the first section, which says what the program is.
    for (std::size_t at = 0; at < _sections.size(); ++at) {
        const auto& [title, text] = _sections[at];
        page += ".SH " + Roff(title) + "\n";
        // The text "a\n\nb" gives "a" with end 1, then begin 3 gives "b" with end 4, and begin 6
        // ends the loop. The ".PP" goes between paragraphs only, as the section heading already
        // starts the first.
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::size_t end = std::min(text.find("\n\n", begin), text.size());
            page += (begin ? ".PP\n" : "") + Roff(text.substr(begin, end - begin)) + "\n";
            begin = end + 2;
        }
        if (at == 0)
            page += ".SH OPTIONS\n" + options;
    }
    // Without sections there is no first one for the options to follow, so they are added here.
    return _sections.empty() ? page + ".SH OPTIONS\n" + options : page;
}

void CommandLine::AddArgument(const std::string& name, std::string& value, const std::string& help)
{
    // A name without dashes makes the option positional in CLI11.
    _parser->add_option(name, value, help)->required();
}

bool CommandLine::Parse(const std::vector<std::string>& arguments)
{
    try {
        // This overload of CLI11's parse takes the arguments last one first.
        _parser->parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too, and exit prints their text. Success
        // derives from ParseError, so it has to be caught first.
        _parser->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw CommandLineError(std::string(error.what()) + " (see --help)");
    }
    if (_manualPageWanted) {
        std::cout << ManualPage();
        return false;
    }
    // Looked for only after the requests above have returned, so that --help works where there are
    // no assets. A failure here is a plain runtime_error, not a CommandLineError.
    if (_options.AssetsDir.empty())
        _options.AssetsDir = FindAssets();
    return true;
}

} // namespace Quorvel::Host
