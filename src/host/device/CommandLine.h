#pragma once

#include "host/base/Namespaces.h"
#include "host/device/Options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvel::Host {

/// A mistake on the command line. Only someone at a terminal can make one, so it is said there alone.
struct CommandLineError : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Reads the options that the game and its test driver share, and any that one of them adds.
class CommandLine
{
public:
    CommandLine(const std::string& program, const std::string& description, Options& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddNumber(const std::string& name, std::optional<int64_t>& value, const std::string& help);
    /// Required, and given without a name.
    void AddArgument(const std::string& name, std::string& value, const std::string& help);

    /// Adds --manual-page, left out of --help, which prints a manual page in roff: the summary as its name line, the
    /// options as --help lists them, and the given sections (title and text, paragraphs split by blank lines).
    void AddManualPage(const std::string& summary, std::vector<std::pair<std::string, std::string>> sections);

    /// The last of a repeated option holds. False when --help, --version or --manual-page was asked for and has been
    /// printed. Throws CommandLineError, with a one-line message, on a mistake.
    bool Parse(const std::vector<std::string>& arguments);

private:
    std::string ManualPage() const;

    struct Parser;
    std::unique_ptr<Parser> _parser;
    Options& _options;
    std::string _program;
    std::string _summary;
    std::vector<std::pair<std::string, std::string>> _sections;
    bool _manualPageWanted = false;
};

} // namespace Quorvel::Host
