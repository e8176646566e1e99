#include "core/json/JSON.h"

#include "core/json/PlainValue.h"
#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"
#include "host/base/Unicode.h"

#include <charconv>

namespace Quorvel::Core::JSON {
namespace {

enum class Token
{
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
};

/// Cuts a text into tokens, words and strings.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : _text(text)
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (_text.starts_with(ByteOrderMark))
            _text.remove_prefix(ByteOrderMark.size());
    }

    /// Closing brackets, commas and words are consumed; every other token is left for its reader.
    Token NextToken()
    {
        if (AtEnd())
            throw FormatError("The JSON text ends where more was expected.");
        while (!AtEnd() && SkipSpace()) {
        }
        if (AtEnd())
            return Token::None;

        const char c = _text[_position];
        switch (c) {
        case '{':
            return Token::CurlyOpen;
        case '[':
            return Token::SquaredOpen;
        case '"':
            return Token::String;
        case ':':
            return Token::Colon;
        case '}':
            Skip();
            return Token::CurlyClose;
        case ']':
            Skip();
            return Token::SquaredClose;
        case ',':
            Skip();
            return Token::Comma;
        default:
            return c == '-' || (c >= '0' && c <= '9') ? Token::Number : Keyword(ReadWord());
        }
    }

    void Skip()
    {
        if (!AtEnd())
            ++_position;
    }

    std::string_view ReadWord()
    {
        const std::size_t start = _position;
        std::size_t end = start;
        while (!AtEnd() && !IsWordBreak(_text[_position]) && !SkipSpace())
            end = ++_position;
        _position = end;
        return _text.substr(start, end - start);
    }

    /// The first character is taken for the opening quote, and the end of the text for the closing one.
    std::string ReadString()
    {
        Skip();
        std::string text(ReadUnescaped());
        while (!AtEnd() && _text[_position++] == '\\' && !AtEnd()) {
            AppendEscape(text);
            text += ReadUnescaped();
        }
        return text;
    }

private:
    static bool IsWordBreak(char c)
    {
        return c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == ':' || c == '"';
    }

    static Token Keyword(std::string_view word)
    {
        if (word == "true")
            return Token::True;
        if (word == "false")
            return Token::False;
        return word == "null" ? Token::Null : Token::None;
    }

    bool AtEnd() const { return _position == _text.size(); }

    /// Consumes one character if it is white space.
    bool SkipSpace()
    {
        const auto byte = static_cast<unsigned char>(_text[_position]);
        if (byte < 0x80) {
            const bool space = byte == ' ' || (byte >= '\t' && byte <= '\r');
            _position += space;
            return space;
        }
        std::size_t next = _position;
        if (!Unicode::IsWhiteSpace(Unicode::Next(_text, next)))
            return false;
        _position = next;
        return true;
    }

    std::string_view ReadUnescaped()
    {
        const std::size_t start = _position;
        while (!AtEnd() && _text[_position] != '"' && _text[_position] != '\\')
            ++_position;
        return _text.substr(start, _position - start);
    }

    void AppendEscape(std::string& text)
    {
        constexpr std::string_view Letters = "\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        const char32_t letter = Unicode::Next(_text, _position);
        if (letter == 'u')
            Unicode::Append(text, ReadEscapedCharacter());
        else if (const auto known = std::ranges::find(Letters, letter); known != Letters.end())
            text += Meanings[known - Letters.begin()];
    }

    /// Joins a surrogate pair. Half of one is returned as it is, and becomes the replacement character.
    char32_t ReadEscapedCharacter()
    {
        const char32_t high = ReadCodeUnit();
        if ((high & 0xFC00) != 0xD800 || !_text.substr(_position).starts_with("\\u"))
            return high;
        const std::size_t afterHigh = _position;
        _position += 2;
        const char32_t low = ReadCodeUnit();
        if ((low & 0xFC00) == 0xDC00)
            return 0x10000 + ((high & 0x3FF) << 10) + (low & 0x3FF);
        _position = afterHigh;
        return high;
    }

    char32_t ReadCodeUnit()
    {
        const std::string_view digits = _text.substr(_position, 4);
        unsigned unit = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4)
            throw FormatError("A \\u escape in the JSON text lacks its four hexadecimal digits.");
        _position += 4;
        return unit;
    }

    std::string_view _text;
    std::size_t _position = 0;
};

struct NodeFamily
{
    using Value = JSONNodePtr;

    static Value Make(std::string text) { return std::make_shared<JSONStringNode>(std::move(text)); }
    static Value Make(bool flag) { return std::make_shared<JSONBoolNode>(flag); }
    static Value Make(std::int64_t number) { return std::make_shared<JSONIntNode>(number); }
    static Value Make(double number) { return std::make_shared<JSONFloatNode>(number); }
    static Value Make(std::vector<Value> elements) { return std::make_shared<JSONListNode>(std::move(elements)); }

    static Value Make(JSONFields fields)
    {
        // Sorts this level only: the objects below are in order already.
        auto object = JSONObjectNode::Create();
        object->Value = std::move(fields);
        object->Value.SortKeys(StringUtility::CompareOrdinal);
        return object;
    }
};

struct PlainFamily
{
    using Value = PlainValue;

    static Value Make(auto content) { return Value(std::move(content)); }
};

template <class TFamily>
class Parser
{
public:
    using Value = typename TFamily::Value;

    explicit Parser(std::string_view text) : _scanner(text) {}

    Value ReadDocument() { return ReadValue(_scanner.NextToken(), 0); }

    // Follows ReadValue and ReadObject for the root, and ReadList for the one field.
    bool ReadListInObject(std::string_view key, const std::function<void(Value)>& take,
                          const std::function<void()>& restart)
    {
        if (_scanner.NextToken() != Token::CurlyOpen)
            return false;
        _scanner.Skip();
        bool isList = false;
        bool started = false;
        for (Token token = _scanner.NextToken(); token != Token::CurlyClose; token = _scanner.NextToken()) {
            if (token == Token::Comma)
                continue;
            if (token == Token::None)
                return false;
            const std::string name = _scanner.ReadString();
            if (_scanner.NextToken() != Token::Colon)
                return false;
            _scanner.Skip();
            const Token value = _scanner.NextToken();
            if (name != key || value != Token::SquaredOpen) {
                ReadValue(value, 1);
                isList = name == key ? false : isList;
                continue;
            }
            if (std::exchange(started, true))
                restart();
            _scanner.Skip();
            isList = ReadElements(2, take);
        }
        return isList;
    }

private:
    Value ReadValue(Token token, int depth)
    {
        switch (token) {
        case Token::CurlyOpen:
        case Token::SquaredOpen:
            if (depth == MaxDepth)
                throw FormatError("The JSON text is nested too deeply.");
            _scanner.Skip();
            return token == Token::CurlyOpen ? ReadObject(depth + 1) : ReadList(depth + 1);
        case Token::String:
            return TFamily::Make(_scanner.ReadString());
        case Token::Number:
            return Number(_scanner.ReadWord());
        case Token::True:
        case Token::False:
            return TFamily::Make(token == Token::True);
        default:
            return {};
        }
    }

    Value ReadObject(int depth)
    {
        constexpr int UsualFieldCount = 8;
        OrderedDictionary<std::string, Value> fields;
        fields.Reserve(UsualFieldCount);
        for (Token token = _scanner.NextToken(); token != Token::CurlyClose; token = _scanner.NextToken()) {
            if (token == Token::Comma)
                continue;
            if (token == Token::None)
                return {};
            const std::string key = _scanner.ReadString();
            if (_scanner.NextToken() != Token::Colon)
                return {};
            _scanner.Skip();
            fields.SetValue(key, ReadValue(_scanner.NextToken(), depth));
        }
        return TFamily::Make(std::move(fields));
    }

    Value ReadList(int depth)
    {
        std::vector<Value> elements;
        if (!ReadElements(depth, [&](Value element) { elements.push_back(std::move(element)); }))
            return {};
        return TFamily::Make(std::move(elements));
    }

    /// Whether the list was well formed.
    bool ReadElements(int depth, const auto& take)
    {
        for (Token token = _scanner.NextToken(); token != Token::SquaredClose; token = _scanner.NextToken()) {
            if (token == Token::None || token == Token::Colon)
                return false;
            if (token != Token::Comma)
                take(ReadValue(token, depth));
        }
        return true;
    }

    static Value Number(std::string_view word)
    {
        if (word.find('.') != std::string_view::npos)
            return TFamily::Make(NumberText::ParseDouble(word).value_or(0));
        if (const auto whole = NumberText::ParseLong(word))
            return TFamily::Make(*whole);
        // 1e-5 and 1E+20 have no point, yet only a floating node can hold them.
        if (word.find_first_of("eE") != std::string_view::npos)
            if (const auto real = NumberText::ParseDouble(word))
                return TFamily::Make(*real);
        return TFamily::Make(std::int64_t{0});
    }

    Scanner _scanner;
};

} // namespace

JSONNodePtr DeserializeToNodeTree(std::string_view text)
{
    return Parser<NodeFamily>(text).ReadDocument();
}

PlainValue Deserialize(std::string_view text)
{
    return Parser<PlainFamily>(text).ReadDocument();
}

bool ReadListInObject(std::string_view text, std::string_view key, const std::function<void(JSONNodePtr)>& take,
                      const std::function<void()>& restart)
{
    return Parser<NodeFamily>(text).ReadListInObject(key, take, restart);
}

} // namespace Quorvel::Core::JSON
