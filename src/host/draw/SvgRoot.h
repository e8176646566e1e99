#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvel::Host {

/// An element's attributes in order, each its name and value.
using SvgAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

struct SvgElement
{
    std::string_view Name;
    SvgAttributes Attributes;
};

/// The svg element's attributes as they stand in the text.
struct SvgRoot
{
    SvgAttributes Attributes;
    /// Its one child, when it holds nothing else but space and comments and the child holds nothing at all.
    std::optional<SvgElement> OnlyChild;

    /// The first value of that name, empty when there is none.
    std::string_view Attribute(std::string_view name) const;
};

/// Reads the art's root without building its tree, which cost more than the rest of a sprite's making at launch.
/// Null unless the whole text is plainly well formed: one svg element, with only elements, text and comments in it and
/// comments around it, and its attributes and its only child's with no reference, tab or line break for a parser to
/// turn. Whatever is null is for a full parse, which also gives a damaged file its message.
std::optional<SvgRoot> ReadSvgRoot(std::string_view svg);

} // namespace Quorvel::Host
