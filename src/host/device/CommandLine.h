#pragma once

#include "host/base/Namespaces.h"
#include "host/device/Options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel::Host {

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

    /// The last of a repeated option holds. False when --help or --version was asked for and has been printed.
    /// Throws, with a one-line message, on a mistake.
    bool Parse(const std::vector<std::string>& arguments);

private:
    struct Parser;
    std::unique_ptr<Parser> _parser;
    Options& _options;
};

} // namespace Quorvel::Host
