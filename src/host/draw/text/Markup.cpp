/*
 * Turns tagged source into plain text plus spans that point into it by byte offset, in one pass
 * from left to right. The parser copies text up to the next opening bracket, then tries to read a
 * tag there; a tag it refuses leaves both source and result untouched, so its bracket is copied as
 * a letter and reading goes on behind it. Spans are recorded as their tags open and get their end
 * on closing, or when the source runs out.
 */
#include "host/draw/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace Quorvel::Host {

namespace {

constexpr std::string_view LiteralEnd = "</noparse>";
constexpr std::string_view SpritePlaceholder = "\uFFFC";
constexpr float LargestSize = 1000;

std::string_view Unquoted(std::string_view value)
{
    // A lone quote is both front and back, so the length is checked first.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color> ReadColor(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "000000"}, {"white", "FFFFFF"}, {"grey", "808080"},   {"red", "FF0000"},    {"green", "008000"},
        {"lime", "00FF00"},  {"blue", "0000FF"},  {"yellow", "FFFF00"}, {"orange", "FFA500"}, {"cyan", "00FFFF"}};
    for (const auto& [name, digits] : Named)
        if (text == name)
            text = digits;
    return Color::Parse(text);
}

bool ReadSize(std::string_view text, Markup::Span& span)
{
    const bool relative = text.ends_with('%');
    const char* end = text.data() + text.size() - (relative ? 1 : 0);
    // The range is checked before the percentage is divided: 80% passes as 80 and is kept as 0.8.
    // Empty text gets past the pointer test, but leaves the size at 0, which the range refuses.
    if (std::from_chars(text.data(), end, span.Size).ptr != end || !(span.Size >= 1 && span.Size <= LargestSize))
        return false;
    span.Type = relative ? Markup::Kind::RelativeSize : Markup::Kind::Size;
    span.Size /= relative ? 100 : 1;
    return true;
}

bool ReadSprite(std::string_view attributes, Markup::Span& span)
{
    span.Type = Markup::Kind::Sprite;
    while (!attributes.empty()) {
        const std::string_view word = attributes.substr(0, attributes.find(' '));
        attributes.remove_prefix(std::min(word.size() + 1, attributes.size()));
        if (word.starts_with("name=")) {
            span.Name = Unquoted(word.substr(5));
        } else if (word.starts_with("color=")) {
            span.Tint = ReadColor(Unquoted(word.substr(6)));
            if (!span.Tint)
                return false;
        } else if (!word.empty()) {
            return false;
        }
    }
    return !span.Name.empty();
}

class Parser
{
public:
    explicit Parser(std::string_view source) : _rest(source) {}

    Markup Run()
    {
        while (!_rest.empty()) {
            // With no bracket left, find gives npos, and Keep and Skip both clamp that to the
            // rest.
            Keep(_rest.find('<'));
            if (!_rest.empty() && !ReadTag())
                Keep(1);
        }
        for (const auto& [name, span] : _open)
            _result.Spans[span].End = _result.Text.size();
        return std::move(_result);
    }

private:
    void Keep(std::size_t length)
    {
        _result.Text += _rest.substr(0, length);
        Skip(length);
    }

    void Skip(std::size_t length) { _rest.remove_prefix(std::min(length, _rest.size())); }

    bool ReadTag()
    {
        // Stopping at a second opening bracket leaves the first as text, so in "a < b" followed by
        // a real tag that tag is still read.
        const std::size_t end = _rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>')
            return false;
        const std::string_view tag = _rest.substr(1, end - 1);
        if (tag == "noparse") {
            Skip(end + 1);
            // Nothing is read as a tag in here. If the end is missing, all the rest is kept and
            // the skip after it has nothing to remove.
            Keep(_rest.find(LiteralEnd));
            Skip(LiteralEnd.size());
            return true;
        }
        if (tag == "br")
            _result.Text += '\n';
        else if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)))
            return false;
        Skip(end + 1);
        return true;
    }

    bool Open(std::string_view tag)
    {
        using enum Markup::Kind;
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        const std::string_view rest = tag.substr(name.size());
        const std::string_view value = rest.starts_with('=') ? Unquoted(rest.substr(1)) : "";

        Markup::Span span;
        span.Begin = _result.Text.size();
        if (tag == "b" || tag == "i" || tag == "u") {
            span.Type = tag == "b" ? Bold : tag == "i" ? Italic : Underline;
        } else if (name == "color" && (span.Tint = ReadColor(value))) {
            span.Type = Color;
        } else if (name == "link" && !value.empty()) {
            span.Type = Link;
            span.Name = value;
        } else if (!(name == "size" && ReadSize(value, span)) && !(name == "sprite" && ReadSprite(rest, span))) {
            return false;
        }

        // A sprite is complete at once: its span covers the placeholder's three UTF-8 bytes, and
        // it never waits for a closing tag.
        if (span.Type == Sprite) {
            _result.Text += SpritePlaceholder;
            span.End = _result.Text.size();
        } else {
            _open.emplace_back(name, _result.Spans.size());
        }
        _result.Spans.push_back(std::move(span));
        return true;
    }

    bool Close(std::string_view name)
    {
        // The newest tag of that name closes first, even if others opened inside it are still
        // open; those run on.
        const auto open = std::find_if(_open.rbegin(), _open.rend(), [&](auto& tag) { return tag.first == name; });
        if (open == _open.rend())
            return false;
        _result.Spans[open->second].End = _result.Text.size();
        // A reverse iterator's base lies one past its element, hence the step before converting.
        _open.erase(std::next(open).base());
        return true;
    }

    std::string_view _rest;
    Markup _result;
    // Name and index into Spans, since a pointer would not survive the vector growing.
    std::vector<std::pair<std::string_view, std::size_t>> _open;
};

} // namespace

Markup Markup::Parse(std::string_view source)
{
    return Parser(source).Run();
}

std::string Markup::Escape(std::string_view text)
{
    // Bracket by bracket, so that the text cannot end its own quoting.
    std::string escaped;
    for (const char letter : text) {
        if (letter == '<')
            escaped += "<noparse><</noparse>";
        else
            escaped += letter;
    }
    return escaped;
}

} // namespace Quorvel::Host
