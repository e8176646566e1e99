#include "core/json/JSON.h"

#include "core/json/PlainValue.h"
#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"
#include "host/base/Unicode.h"

#include <charconv>
#include <memory>
#include <numeric>
#include <span>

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

/// Room for one node, which is never moved.
template <class T>
struct ArenaAllocator
{
    using value_type = T;

    explicit ArenaAllocator(NodeArena* arena) : Arena(arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : Arena(other.Arena) // NOLINT(google-explicit-constructor)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(Arena->Allocate(count * sizeof(T))); }
    void deallocate(T* /*memory*/, std::size_t /*count*/) { Arena->Release(); }

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const
    {
        return Arena == other.Arena;
    }

    NodeArena* Arena;
};

class NodeFamily
{
public:
    using Value = JSONNodePtr;

    NodeFamily() : _arena(NodeArena::Open()) {}
    ~NodeFamily() { _arena->Seal(); }
    NodeFamily(const NodeFamily&) = delete;
    NodeFamily& operator=(const NodeFamily&) = delete;

    /// Nodes made from now on share no memory with those before, which can then be freed apart, and on any thread.
    void Renew()
    {
        _arena->Seal();
        _arena = NodeArena::Open();
    }

    Value Make(std::string text) { return Node<JSONStringNode>(std::move(text)); }
    Value Make(bool flag) { return Node<JSONBoolNode>(flag); }
    Value Make(std::int64_t number) { return Node<JSONIntNode>(number); }
    Value Make(double number) { return Node<JSONFloatNode>(number); }

    Value MakeList(std::span<Value> elements)
    {
        return Node<JSONListNode>(JSONElements(std::make_move_iterator(elements.begin()),
                                               std::make_move_iterator(elements.end()), NodeAllocator<Value>(_arena)));
    }

    /// Objects come out in key order, and of a key that comes twice the later value stands. The objects below are in
    /// order already.
    Value MakeObject(std::span<std::pair<std::string, Value>> fields)
    {
        SortPositions(fields);
        JSONFields::Entries entries{NodeAllocator<JSONFields::Entry>(_arena)};
        entries.reserve(fields.size());
        for (const std::uint32_t position : _order) {
            auto& field = fields[position];
            if (!entries.empty() && entries.back().first == field.first)
                entries.back().second = std::move(field.second);
            else
                entries.push_back(std::move(field));
        }
        auto object = std::allocate_shared<JSONObjectNode>(ArenaAllocator<JSONObjectNode>(_arena));
        object->Value = JSONFields::FromUnique(std::move(entries));
        return object;
    }

private:
    template <class T, class TArgument>
    Value Node(TArgument&& argument)
    {
        return std::allocate_shared<T>(ArenaAllocator<T>(_arena), std::forward<TArgument>(argument));
    }

    /// Sorts the fields' positions into _order, stably, so that each field is moved only once.
    void SortPositions(std::span<const std::pair<std::string, Value>> fields)
    {
        const auto before = [&](std::uint32_t a, std::uint32_t b) {
            return StringUtility::CompareOrdinal(fields[a].first, fields[b].first) < 0;
        };
        _order.resize(fields.size());
        std::iota(_order.begin(), _order.end(), 0);
        // Most objects are small, and a stable sort would allocate.
        constexpr std::size_t InsertionLimit = 32;
        if (fields.size() > InsertionLimit) {
            std::ranges::stable_sort(_order, before);
            return;
        }
        for (std::size_t i = 1; i < _order.size(); ++i) {
            const std::uint32_t position = _order[i];
            std::size_t j = i;
            for (; j > 0 && before(position, _order[j - 1]); --j)
                _order[j] = _order[j - 1];
            _order[j] = position;
        }
    }

    NodeArena* _arena;
    std::vector<std::uint32_t> _order;
};

struct PlainFamily
{
    using Value = PlainValue;

    static void Renew() {}

    static Value Make(auto content) { return Value(std::move(content)); }

    static Value MakeList(std::span<Value> elements)
    {
        return Value(PlainList(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end())));
    }

    /// In the order of the text, where a key that comes again keeps its first place.
    static Value MakeObject(std::span<std::pair<std::string, Value>> fields)
    {
        PlainMap map;
        map.Reserve(static_cast<int>(fields.size()));
        for (auto& [key, value] : fields)
            map.SetValue(key, std::move(value));
        return Value(std::move(map));
    }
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
            isList = ReadElements(2, [&](Value element) {
                _family.Renew();
                take(std::move(element));
            });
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
            return _family.Make(_scanner.ReadString());
        case Token::Number:
            return Number(_scanner.ReadWord());
        case Token::True:
        case Token::False:
            return _family.Make(token == Token::True);
        default:
            return {};
        }
    }

    // An object's fields and a list's elements gather at the end of these stacks until it closes, so that its node
    // is made once, at its final size.
    Value ReadObject(int depth)
    {
        const std::size_t first = _fields.size();
        Value object;
        for (Token token = _scanner.NextToken();; token = _scanner.NextToken()) {
            if (token == Token::Comma)
                continue;
            if (token == Token::CurlyClose)
                object = _family.MakeObject(std::span(_fields).subspan(first));
            if (token == Token::None || token == Token::CurlyClose)
                break;
            std::string key = _scanner.ReadString();
            if (_scanner.NextToken() != Token::Colon)
                break;
            _scanner.Skip();
            Value value = ReadValue(_scanner.NextToken(), depth);
            _fields.emplace_back(std::move(key), std::move(value));
        }
        _fields.erase(_fields.begin() + static_cast<std::ptrdiff_t>(first), _fields.end());
        return object;
    }

    Value ReadList(int depth)
    {
        const std::size_t first = _elements.size();
        Value list;
        if (ReadElements(depth, [&](Value element) { _elements.push_back(std::move(element)); }))
            list = _family.MakeList(std::span(_elements).subspan(first));
        _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(first), _elements.end());
        return list;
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

    Value Number(std::string_view word)
    {
        if (word.find('.') != std::string_view::npos)
            return _family.Make(NumberText::ParseDouble(word).value_or(0));
        if (const auto whole = NumberText::ParseLong(word))
            return _family.Make(*whole);
        // 1e-5 and 1E+20 have no point, yet only a floating node can hold them.
        if (word.find_first_of("eE") != std::string_view::npos)
            if (const auto real = NumberText::ParseDouble(word))
                return _family.Make(*real);
        return _family.Make(std::int64_t{0});
    }

    Scanner _scanner;
    TFamily _family;
    std::vector<std::pair<std::string, Value>> _fields;
    std::vector<Value> _elements;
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
