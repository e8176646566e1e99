#pragma once

#include "host/base/Namespaces.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Host {

/// A case-sensitive regular expression over UTF-8.
class Regex
{
public:
    /// With free spacing, blanks in the pattern are ignored and "#" begins a comment.
    enum class Spacing
    {
        Literal,
        Free
    };

    /// Throws std::invalid_argument for a malformed pattern.
    explicit Regex(const std::string& pattern, Spacing spacing = Spacing::Literal);
    ~Regex();

    /// Bytes of the text that are not UTF-8 count as replacement characters.
    std::optional<std::string> FirstMatch(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> _compiled;
};

} // namespace Quorvel::Host
