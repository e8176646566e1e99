/*
 * Turns a node tree or a plain value into JSON text. Both entry points build a temporary
 * Serializer and call Print, where overload resolution picks the Write for the value's type. Lists
 * and objects go through WriteMembers, which calls Write on each member, so the recursion follows
 * the nesting of the data. The overloads append to one string and share one level counter for the
 * indentation. Strings come out as plain ASCII, with other characters escaped as UTF-16 code
 * units.
 */
#include "core/json/JSON.h"

#include "core/json/PlainValue.h"
#include "core/utility/Decimal.h"
#include "core/utility/Format.h"
#include "host/base/Unicode.h"

#include <charconv>
#include <cmath>

namespace Quorvel::Core::JSON {
namespace {

constexpr int SpacesPerIndent = 2;
constexpr int TabsPerIndent = 1;
// Runs parallel to Letters: the newline at index 4 here is written as the 'n' at index 4 there, so
// both must change together.
constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
constexpr std::string_view Letters = "\"\\bfnrt";

class Serializer
{
public:
    Serializer(bool pretty, IndentType indent, Precision precision)
        : _pretty(pretty), _indent(indent), _precision(precision)
    {
    }

    // Callable only on a temporary, because it moves the text out and leaves the serializer spent.
    std::string Print(const auto& value) &&
    {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const JSONNodePtr& node) { Write(node.get()); }

    void Write(const IJSONNode* node)
    {
        if (!node)
            return Write(std::monostate{});
        switch (node->Kind()) {
        case JSONKind::String:
            return Write(static_cast<const JSONStringNode*>(node)->Value);
        case JSONKind::Bool:
            return Write(static_cast<const JSONBoolNode*>(node)->Value);
        case JSONKind::Int:
            return WriteNumber(*static_cast<const JSONIntNode*>(node));
        case JSONKind::Float:
            return WriteNumber(*static_cast<const JSONFloatNode*>(node));
        case JSONKind::List:
            return Write(static_cast<const JSONListNode*>(node)->Value);
        case JSONKind::Object:
            return Write(static_cast<const JSONObjectNode*>(node)->Value);
        }
    }

    void WriteNumber(const JSONIntNode& node) { Write(_precision == Precision::Full ? node.Value : node.ToInt()); }

    /// Always with a decimal point, which is what makes it a floating node again.
    void WriteNumber(const JSONFloatNode& node)
    {
        // Tests the number in the precision asked for: one that is finite as stored but infinite
        // after ToFloat becomes null when narrowed, as JSON has no infinity or NaN.
        if (!std::isfinite(_precision == Precision::Full ? node.Value : node.ToFloat()))
            Write(std::monostate{});
        else if (_precision == Precision::Narrow)
            _text += ToText(node.ToFloat(), "0.0###############");
        else
            _text += Decimal::Shortest(node.Value).Fixed({.MinDecimals = 1, .MaxDecimals = AllDecimals});
    }

    void Write(const PlainValue& value)
    {
        value.Visit([this](const auto& content) { Write(content); });
    }

    void Write(std::monostate) { _text += "null"; }
    // Being no template, this wins over the integral overload, which would also accept a bool and
    // print it as a digit.
    void Write(bool flag) { _text += flag ? "true" : "false"; }
    void Write(std::integral auto number)
    {
        // A 64-bit integer takes at most 20 characters, sign included, so to_chars does not run
        // out of room. It writes no terminator, hence the append up to its end pointer.
        constexpr int MostCharacters = 24;
        char digits[MostCharacters];
        _text.append(digits, std::to_chars(digits, digits + MostCharacters, number).ptr);
    }
    void Write(std::floating_point auto number)
    {
        _text += std::isfinite(number) ? Decimal::ExactText(number) : "null";
    }

    void Write(const std::string& text)
    {
        _text += '"';
        for (std::size_t position = 0; position < text.size();) {
            // Most of a text needs no escape, and goes in as one piece.
            const std::size_t plain = PlainRun(text, position);
            _text.append(text, position, plain - position);
            position = plain;
            if (position == text.size())
                break;
            // Next has to move position past the character it reads, since nothing else in the
            // loop does so for an escaped one.
            const char32_t c = Unicode::Next(text, position);
            if (const auto known = std::ranges::find(Escaped, c); known != Escaped.end()) {
                _text += {'\\', Letters[known - Escaped.begin()]};
            } else if (c <= 0xFFFF) {
                WriteCodeUnit(c);
            } else {
                // Beyond U+FFFF a character takes a surrogate pair. For U+1F600, 0xF600 >> 10 is
                // 0x3D, which gives d83d, and the low ten bits, 0x200, give de00. Those bits can
                // be taken from c itself, as subtracting 0x10000 does not alter them.
                WriteCodeUnit(0xD800 + ((c - 0x10000) >> 10));
                WriteCodeUnit(0xDC00 + (c & 0x3FF));
            }
        }
        _text += '"';
    }

    /// Where the printable ASCII from a position ends.
    static std::size_t PlainRun(const std::string& text, std::size_t position)
    {
        while (position < text.size()) {
            const char c = text[position];
            // Bytes of a multi-byte character end the run whether char is signed or not: they are
            // either negative or above '~'. DEL is above '~' as well and gets escaped.
            if (c < ' ' || c > '~' || c == '"' || c == '\\')
                break;
            ++position;
        }
        return position;
    }

    void WriteCodeUnit(unsigned unit)
    {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        constexpr int Nibble = 4;
        constexpr unsigned NibbleMask = 0xF;
        const char escape[] = {'\\',
                               'u',
                               HexDigits[(unit >> (3 * Nibble)) & NibbleMask],
                               HexDigits[(unit >> (2 * Nibble)) & NibbleMask],
                               HexDigits[(unit >> Nibble) & NibbleMask],
                               HexDigits[unit & NibbleMask]};
        _text.append(escape, sizeof escape);
    }

    template <class T, class TAllocator>
    void Write(const std::vector<T, TAllocator>& list)
    {
        WriteMembers('[', list, ']');
    }

    template <class T, class... TRest>
    void Write(const OrderedDictionary<std::string, T, TRest...>& map)
    {
        WriteMembers('{', map, '}');
    }

    template <class T>
    void Write(const std::pair<std::string, T>& field)
    {
        // The key takes the same path as any string value, so it is quoted and escaped alike.
        Write(field.first);
        _text += _pretty ? ": " : ":";
        Write(field.second);
    }

    void WriteMembers(char open, const auto& members, char close)
    {
        _text += open;
        ++_level;
        const char* separator = "";
        for (const auto& member : members) {
            // The exchange yields the empty string for the first member and a comma for each later
            // one, so no comma trails.
            _text += std::exchange(separator, ",");
            BreakLine();
            Write(member);
        }
        // Lowered before the last line break, so that the closing bracket lines up with the line
        // that opened it. An empty container skips that break and stays on one line, as [] or {}.
        --_level;
        if (!members.empty())
            BreakLine();
        _text += close;
    }

    void BreakLine()
    {
        if (!_pretty)
            return;
        _text += '\n';
        if (_indent == IndentType::Tabs)
            _text.append(_level * TabsPerIndent, '\t');
        else
            _text.append(_level * SpacesPerIndent, ' ');
    }

    /// More than the smallest double has.
    static constexpr int AllDecimals = 400;

    std::string _text;
    bool _pretty;
    IndentType _indent;
    Precision _precision;
    std::size_t _level = 0;
};

} // namespace

std::string SerializeFromNodeTree(const IJSONNode* node, bool pretty, IndentType indent, Precision precision)
{
    return Serializer(pretty, indent, precision).Print(node);
}

std::string Serialize(const PlainValue& value, bool pretty, IndentType indent)
{
    return Serializer(pretty, indent, Precision::Full).Print(value);
}

} // namespace Quorvel::Core::JSON
