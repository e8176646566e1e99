/*
 * Parses XML text and turns byte offsets into line numbers for error messages.
 */
#include "host/scene/XmlFile.h"

#include "host/scene/SceneFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvel::Host {

// Always throws, so callers may rely on the checked condition after it.
void SourceLine::Fail(std::string_view message) const
{
    throw SceneFileError(fmt::format("{}:{}: {}", *File, Line, message));
}

XmlFile::XmlFile(std::string_view text, const std::string& fileName)
    : _text(text), _name(std::make_shared<std::string>(fileName))
{
    // Must be filled before parsing, since At needs it to place a parse error.
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        _lineStarts.push_back(static_cast<std::ptrdiff_t>(at) + 1);
    if (const pugi::xml_parse_result parsed = _document.load_buffer(text.data(), text.size()); !parsed)
        At(parsed.offset).Fail(parsed.description());
    if (const pugi::xml_node second = Root().next_sibling())
        Where(second).Fail("a file has one root element");
}

SourceLine XmlFile::Where(pugi::xml_node element) const
{
    return At(element.offset_debug());
}

// The offset points at the element's name, so the search goes back to the '<'. The element needs
// an end tag, and the view refers to _text.
std::string_view XmlFile::TextOf(pugi::xml_node element) const
{
    const std::size_t start = _text.rfind('<', static_cast<std::size_t>(element.offset_debug()));
    const std::size_t end = _text.find('>', _text.find(fmt::format("</{}", element.name()), start));
    return std::string_view(_text).substr(start, end + 1 - start);
}

SourceLine XmlFile::At(std::ptrdiff_t offset) const
{
    return {_name, static_cast<int>(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin())};
}

} // namespace Quorvel::Host
