#include "host/draw/SvgRoot.h"

#include <algorithm>

namespace Quorvel::Host {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool StartsName(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool InName(char c)
{
    return StartsName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/// Steps through the text, false at the first thing it does not plainly understand.
class Reader
{
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }

    void SkipSpace()
    {
        while (_at < _text.size() && IsSpace(_text[_at]))
            ++_at;
    }

    bool Skip(std::string_view what)
    {
        if (!_text.substr(_at).starts_with(what))
            return false;
        _at += what.size();
        return true;
    }

    /// To the next markup, past the text before it, which is left in `passed`.
    bool ToMarkup(std::string_view& passed)
    {
        const std::size_t next = _text.find('<', _at);
        passed = _text.substr(_at, next - _at);
        _at = next == std::string_view::npos ? _text.size() : next + 1;
        return next != std::string_view::npos;
    }

    /// Past the end of a comment whose opening was just read.
    bool SkipComment()
    {
        const std::size_t end = _text.find("-->", _at);
        _at = end == std::string_view::npos ? _text.size() : end + 3;
        return end != std::string_view::npos;
    }

    std::string_view Name()
    {
        const std::size_t start = _at;
        if (_at < _text.size() && StartsName(_text[_at]))
            while (++_at < _text.size() && InName(_text[_at])) {
            }
        return _text.substr(start, _at - start);
    }

    /// A start tag's attributes after its name, through its end; `empty` says whether it closed itself.
    bool Attributes(SvgAttributes* kept, bool& empty)
    {
        empty = false;
        for (;;) {
            const std::size_t before = _at;
            SkipSpace();
            if (Skip("/>"))
                empty = true;
            if (empty || Skip(">"))
                return true;
            if (_at == before)
                return false;
            const std::string_view name = Name();
            SkipSpace();
            if (name.empty() || !Skip("="))
                return false;
            SkipSpace();
            if (AtEnd() || (_text[_at] != '"' && _text[_at] != '\''))
                return false;
            const std::size_t end = _text.find(_text[_at], _at + 1);
            if (end == std::string_view::npos)
                return false;
            if (kept)
                kept->emplace_back(name, _text.substr(_at + 1, end - _at - 1));
            _at = end + 1;
        }
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

// A parser would turn a reference, and white space other than blanks, into something else.
bool IsTurned(std::string_view value)
{
    return std::ranges::any_of(std::string_view("&\t\n\r"),
                               [&](char c) { return value.find(c) != std::string_view::npos; });
}

bool IsBlank(std::string_view text)
{
    return std::ranges::all_of(text, IsSpace);
}

} // namespace

std::string_view SvgRoot::Attribute(std::string_view name) const
{
    const auto found = std::ranges::find(Attributes, name, &std::pair<std::string_view, std::string_view>::first);
    return found == Attributes.end() ? std::string_view() : found->second;
}

std::optional<SvgRoot> ReadSvgRoot(std::string_view svg)
{
    // A zero byte would end the text early for a parser, and marks other encodings.
    if (svg.find('\0') != std::string_view::npos)
        return std::nullopt;
    Reader text(svg);
    for (text.SkipSpace(); text.Skip("<!--"); text.SkipSpace())
        if (!text.SkipComment())
            return std::nullopt;

    SvgRoot root;
    bool empty = false;
    if (!text.Skip("<") || text.Name() != "svg" || !text.Attributes(&root.Attributes, empty))
        return std::nullopt;

    // Only the names of the elements open are kept, to see that each is closed in turn.
    std::vector<std::string_view> open;
    if (!empty)
        open.emplace_back("svg");
    SvgElement first;
    int children = 0;
    bool crowded = false;
    std::string_view passed;
    while (!open.empty()) {
        if (!text.ToMarkup(passed))
            return std::nullopt;
        crowded |= open.size() <= 2 && !IsBlank(passed);
        if (text.Skip("!--")) {
            if (!text.SkipComment())
                return std::nullopt;
        } else if (text.Skip("/")) {
            const std::string_view name = text.Name();
            text.SkipSpace();
            if (name != open.back() || !text.Skip(">"))
                return std::nullopt;
            open.pop_back();
        } else {
            const std::string_view name = text.Name();
            const bool isFirst = open.size() == 1 && ++children == 1;
            crowded |= open.size() > 1;
            if (name.empty() || !text.Attributes(isFirst ? &first.Attributes : nullptr, empty))
                return std::nullopt;
            if (isFirst)
                first.Name = name;
            if (!empty)
                open.push_back(name);
        }
    }
    if (children == 1 && !crowded)
        root.OnlyChild = std::move(first);

    for (const SvgAttributes* attributes : {&root.Attributes, root.OnlyChild ? &root.OnlyChild->Attributes : nullptr})
        if (attributes &&
            std::ranges::any_of(*attributes, [](const auto& attribute) { return IsTurned(attribute.second); }))
            return std::nullopt;

    for (text.SkipSpace(); !text.AtEnd(); text.SkipSpace())
        if (!text.Skip("<!--") || !text.SkipComment())
            return std::nullopt;
    return root;
}

} // namespace Quorvel::Host
