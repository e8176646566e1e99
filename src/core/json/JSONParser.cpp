#include "core/json/JSON.h"

#include "core/json/PlainValue.h"
#include "core/utility/Format.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"
#include "host/base/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
        SkipSpaces();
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
        // A byte at a time through a table, for numbers are most of the words and run to a few characters each.
        for (; !AtEnd(); ++_position) {
            const auto byte = static_cast<unsigned char>(_text[_position]);
            if (byte < 0x80 ? AsciiClasses[byte] != Ascii::Word : SpaceAt(_position) != 0)
                break;
        }
        return _text.substr(start, _position - start);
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

    /// A string without escapes, as it stands in the text; nothing is consumed for one with escapes.
    std::optional<std::string_view> ReadPlainString()
    {
        const std::size_t start = _position;
        Skip();
        const std::string_view plain = ReadUnescaped();
        if (AtEnd() || _text[_position] == '"') {
            Skip();
            return plain;
        }
        _position = start;
        return std::nullopt;
    }

private:
    enum class Ascii : std::uint8_t
    {
        Word,
        Space,
        Break,
    };

    static constexpr std::array<Ascii, 0x80> AsciiClasses = [] {
        std::array<Ascii, 0x80> classes{};
        for (const char c : std::string_view(",}]{[:\""))
            classes[static_cast<unsigned char>(c)] = Ascii::Break;
        for (const char c : std::string_view(" \t\n\v\f\r"))
            classes[static_cast<unsigned char>(c)] = Ascii::Space;
        return classes;
    }();

    static Token Keyword(std::string_view word)
    {
        if (word == "true")
            return Token::True;
        if (word == "false")
            return Token::False;
        return word == "null" ? Token::Null : Token::None;
    }

    bool AtEnd() const { return _position == _text.size(); }

    void SkipSpaces()
    {
        while (!AtEnd()) {
            const auto byte = static_cast<unsigned char>(_text[_position]);
            if (byte < 0x80) {
                if (AsciiClasses[byte] != Ascii::Space)
                    return;
                ++_position;
                continue;
            }
            const std::size_t length = SpaceAt(_position);
            if (length == 0)
                return;
            _position += length;
        }
    }

    /// The length of the white space character at `position`, or 0 where there is none.
    std::size_t SpaceAt(std::size_t position) const
    {
        const auto byte = static_cast<unsigned char>(_text[position]);
        if (byte < 0x80)
            return AsciiClasses[byte] == Ascii::Space ? 1 : 0;
        std::size_t next = position;
        return Unicode::IsWhiteSpace(Unicode::Next(_text, next)) ? next - position : 0;
    }

    std::string_view ReadUnescaped()
    {
        const std::size_t start = _position;
        const char* const text = _text.data();
        const std::size_t size = _text.size();
        std::size_t position = start;
#ifdef __SSE2__
        // Sixteen characters at a time, for most strings are plain.
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        for (; position + 16 <= size; position += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
            const int found =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
            if (found != 0) {
                _position = position + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
                return _text.substr(start, _position - start);
            }
        }
#endif
        while (position < size && text[position] != '"' && text[position] != '\\')
            ++position;
        _position = position;
        return _text.substr(start, position - start);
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

class NodeFamily
{
public:
    using Value = JSONNodePtr;
    using List = NodePtr<JSONListNode>;
    using Object = NodePtr<JSONObjectNode>;

    static constexpr bool SortsFields = true;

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

    // Strings are put in place, for each move of a short one is a copy.
    Value Make(std::string_view text)
    {
        auto node = Node<JSONStringNode>();
        node->Value = text;
        return node;
    }
    Value Make(std::string&& text)
    {
        auto node = Node<JSONStringNode>();
        node->Value = std::move(text);
        return node;
    }
    Value Make(bool flag) { return Node<JSONBoolNode>(flag); }
    Value Make(std::int64_t number) { return Node<JSONIntNode>(number); }
    Value Make(double number) { return Node<JSONFloatNode>(number); }

    // A container is made before what it holds, so that a tree lies in memory in the order in which it is walked.
    List NewList(std::size_t count)
    {
        auto list = Node<JSONListNode>(JSONElements(NodeAllocator<Value>(_arena)));
        list->Value.reserve(count);
        return list;
    }

    static void Add(const List& list, Value element) { list->Value.push_back(std::move(element)); }
    static Value Close(List list) { return list; }

    Object NewObject(std::size_t count)
    {
        auto object = Node<JSONObjectNode>();
        _entries.emplace_back(NodeAllocator<JSONFields::Entry>(_arena)).reserve(count);
        return object;
    }

    /// The fields come in key order, each key once.
    void Add(const Object& /*object*/, auto&& key, Value value)
    {
        _entries.back().emplace_back(std::forward<decltype(key)>(key), std::move(value));
    }

    Value Close(Object object)
    {
        object->Value = JSONFields::FromUnique(std::move(_entries.back()));
        _entries.pop_back();
        return object;
    }

private:
    template <class T, class... TArguments>
    NodePtr<T> Node(TArguments&&... arguments)
    {
        return MakeNodeIn<T>(_arena, std::forward<TArguments>(arguments)...);
    }

    NodeArena* _arena;
    std::vector<JSONFields::Entries> _entries; ///< Of the objects being made, innermost last.
};

struct PlainFamily
{
    using Value = PlainValue;
    using List = PlainList;
    using Object = PlainMap;

    /// In the order of the text, where a key that comes again keeps its first place and its last value.
    static constexpr bool SortsFields = false;

    static void Renew() {}

    static Value Make(auto content) { return Value(std::move(content)); }
    static Value Make(std::string_view text) { return Value(std::string(text)); }

    static List NewList(std::size_t count)
    {
        List list;
        list.reserve(count);
        return list;
    }

    static void Add(List& list, Value element) { list.push_back(std::move(element)); }
    static Value Close(List list) { return Value(std::move(list)); }

    static Object NewObject(std::size_t count)
    {
        Object map;
        map.Reserve(static_cast<int>(count));
        return map;
    }

    static void Add(Object& map, std::string_view key, Value value) { map.SetValue(key, std::move(value)); }
    static Value Close(Object map) { return Value(std::move(map)); }
};

/// One value of a text as it is scanned, before its node is made: a container is followed by what it holds, and an
/// object's fields each by a key. An element of a list is made as soon as it is scanned, and then kept made. Pieces
/// are small and own nothing, for one is laid out for every value of the text.
struct Piece
{
    enum class Kind : std::uint8_t
    {
        Null,
        String,
        Bool,
        Int,
        Float,
        List,
        Object,
        Made
    };

    Kind Type = Kind::Null;
    bool Escaped = false;      ///< Of a string: its text is the parser's, at Index.
    std::uint32_t Members = 0; ///< Of a container.
    std::uint32_t End = 0;     ///< Of a container: the position after all that it holds.
    union {
        bool Flag;
        std::int64_t Whole = 0;
        double Real;
        std::size_t Index; ///< Of an escaped string or a made value, among the parser's.
    };
    /// A string without escapes, as it stands in the text.
    std::string_view View;
};

/// Reads in two steps: the scan checks the text and lays its values out in pieces, and only then are the values
/// made, so that an object's fields can be made in key order, which is the order in which they are walked.
template <class TFamily>
class Parser
{
public:
    using Value = typename TFamily::Value;

    /// Where `repaired` is given, the reader names there each field whose value it had to make up.
    explicit Parser(std::string_view text, std::vector<std::string>* repaired = nullptr)
        : _scanner(text), _repaired(repaired)
    {
    }

    Value ReadDocument()
    {
        Scan(_scanner.NextToken(), 0);
        return Make(0);
    }

    // Follows Scan and ScanObject for the root, and ScanList for the one field.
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
                Scan(value, 1);
                Forget(0);
                isList = name == key ? false : isList;
                continue;
            }
            if (std::exchange(started, true))
                restart();
            _scanner.Skip();
            isList = ScanElements([&](Token element) {
                Scan(element, 2);
                Value made = Make(0);
                Forget(0);
                _family.Renew();
                take(std::move(made));
            });
        }
        return isList;
    }

private:
    using Kind = Piece::Kind;

    Piece& Push(Kind type) { return _pieces.emplace_back(Piece{.Type = type}); }

    /// Drops the pieces from `at` on, and the texts and values that they held, which come after all others.
    void Forget(std::size_t at)
    {
        bool textsFound = false;
        bool madeFound = false;
        for (std::size_t i = at; i < _pieces.size() && !(textsFound && madeFound); ++i) {
            const Piece& piece = _pieces[i];
            if (piece.Type == Kind::String && piece.Escaped && !std::exchange(textsFound, true))
                _texts.resize(piece.Index);
            else if (piece.Type == Kind::Made && !std::exchange(madeFound, true))
                _made.resize(piece.Index);
        }
        _pieces.resize(at);
    }

    /// Lays out one value. What is no value, or a container that is not well formed, is null.
    void Scan(Token token, int depth)
    {
        switch (token) {
        case Token::CurlyOpen:
        case Token::SquaredOpen:
            if (depth == MaxDepth)
                throw FormatError("The JSON text is nested too deeply.");
            _scanner.Skip();
            return token == Token::CurlyOpen ? ScanObject(depth + 1) : ScanList(depth + 1);
        case Token::String:
            return ScanString();
        case Token::Number:
            return ScanNumber(_scanner.ReadWord());
        case Token::True:
        case Token::False:
            Push(Kind::Bool).Flag = token == Token::True;
            return;
        case Token::Null:
            Push(Kind::Null);
            return;
        default:
            // A word that is no value, or a bracket or comma where a value belongs.
            Repaired();
            Push(Kind::Null);
            return;
        }
    }

    void ScanObject(int depth)
    {
        const std::size_t at = _pieces.size();
        Push(Kind::Object);
        std::uint32_t members = 0;
        const OpenField field(*this);
        for (Token token = _scanner.NextToken();; token = _scanner.NextToken()) {
            if (token == Token::Comma)
                continue;
            if (token == Token::CurlyClose)
                return Close(at, members);
            if (token == Token::None)
                break;
            field.Name(_pieces.size());
            ScanString();
            if (_scanner.NextToken() != Token::Colon)
                break;
            _scanner.Skip();
            Scan(_scanner.NextToken(), depth);
            ++members;
        }
        field.Name(NoKey);
        Fail(at);
    }

    void ScanList(int depth)
    {
        const std::size_t at = _pieces.size();
        Push(Kind::List);
        std::uint32_t members = 0;
        if (!ScanElements([&](Token token) {
                const std::size_t element = _pieces.size();
                Scan(token, depth);
                ++members;
                // Elements are walked in their order: made now, they lie in it, and the pieces stay few.
                if (const Kind type = _pieces[element].Type; type == Kind::List || type == Kind::Object) {
                    Value made = Make(element);
                    Forget(element);
                    Push(Kind::Made).Index = _made.size();
                    _made.push_back(std::move(made));
                }
            }))
            return Fail(at);
        Close(at, members);
    }

    /// Whether the list was well formed.
    bool ScanElements(const auto& scan)
    {
        for (Token token = _scanner.NextToken(); token != Token::SquaredClose; token = _scanner.NextToken()) {
            if (token == Token::None || token == Token::Colon)
                return false;
            if (token != Token::Comma)
                scan(token);
        }
        return true;
    }

    // Most strings have no escape: they are copied once, from the text into their node.
    void ScanString()
    {
        Piece& piece = Push(Kind::String);
        if (const auto plain = _scanner.ReadPlainString()) {
            piece.View = *plain;
        } else {
            piece.Escaped = true;
            piece.Index = _texts.size();
            _texts.push_back(_scanner.ReadString());
        }
    }

    /// Hands on a string piece's text, moved where it had escapes, so that it is copied once, into its node.
    auto PassText(std::size_t at, const auto& pass)
    {
        const Piece& piece = _pieces[at];
        return piece.Escaped ? pass(std::move(_texts[piece.Index])) : pass(piece.View);
    }

    void Close(std::size_t at, std::uint32_t members)
    {
        _pieces[at].Members = members;
        _pieces[at].End = static_cast<std::uint32_t>(_pieces.size());
    }

    /// A container that is not well formed is null in its parent, and so is what it held.
    void Fail(std::size_t at)
    {
        Forget(at);
        Repaired();
        Push(Kind::Null);
    }

    void ScanNumber(std::string_view word)
    {
        if (word.find('.') != std::string_view::npos) {
            const std::optional<double> real = NumberText::ParseDouble(word);
            if (!real)
                Repaired();
            return Real(real.value_or(0));
        }
        if (const auto whole = NumberText::ParseLong(word)) {
            Push(Kind::Int).Whole = *whole;
            return;
        }
        // 1e-5 and 1E+20 have no point, yet only a floating node can hold them.
        if (word.find_first_of("eE") != std::string_view::npos)
            if (const auto real = NumberText::ParseDouble(word))
                return Real(*real);
        Repaired();
        Push(Kind::Int).Whole = 0;
    }

    static constexpr std::uint32_t NoKey = std::numeric_limits<std::uint32_t>::max();

    /// Keeps the key of the field being scanned in an object, for as long as the object is, when repairs are told.
    class OpenField
    {
    public:
        explicit OpenField(Parser& parser) : _parser(parser)
        {
            if (_parser._repaired)
                _parser._openKeys.push_back(NoKey);
        }
        ~OpenField()
        {
            if (_parser._repaired)
                _parser._openKeys.pop_back();
        }
        OpenField(const OpenField&) = delete;
        OpenField& operator=(const OpenField&) = delete;

        /// The key's piece; NoKey once the object has failed, which is told at its own field.
        void Name(std::size_t piece) const
        {
            if (_parser._repaired)
                _parser._openKeys.back() = static_cast<std::uint32_t>(piece);
        }

    private:
        Parser& _parser;
    };

    /// Tells the field whose value is being made up, by the keys that lead to it. A list's elements are told as the
    /// list, and the document itself, which then reads as nothing, not at all.
    void Repaired()
    {
        if (!_repaired)
            return;
        std::string path;
        for (const std::uint32_t key : _openKeys) {
            if (key == NoKey)
                break;
            if (!path.empty())
                path += '.';
            path += Key(key);
        }
        if (!path.empty() && std::ranges::find(*_repaired, path) == _repaired->end())
            _repaired->push_back(std::move(path));
    }

    void Real(double value) { Push(Kind::Float).Real = value; }

    std::size_t After(std::size_t at) const
    {
        const Piece& piece = _pieces[at];
        return piece.Type == Kind::List || piece.Type == Kind::Object ? piece.End : at + 1;
    }

    Value Make(std::size_t at)
    {
        Piece& piece = _pieces[at];
        switch (piece.Type) {
        case Kind::Made:
            return std::move(_made[piece.Index]);
        case Kind::String:
            return PassText(at, [&](auto&& text) { return _family.Make(std::forward<decltype(text)>(text)); });
        case Kind::Bool:
            return _family.Make(piece.Flag);
        case Kind::Int:
            return _family.Make(piece.Whole);
        case Kind::Float:
            return _family.Make(piece.Real);
        case Kind::List: {
            auto list = _family.NewList(piece.Members);
            for (std::size_t element = at + 1; element < piece.End; element = After(element))
                _family.Add(list, Make(element));
            return _family.Close(std::move(list));
        }
        case Kind::Object:
            return MakeObject(at);
        case Kind::Null:
            break;
        }
        return {};
    }

    Value MakeObject(std::size_t at)
    {
        // The keys' positions, sorted where the family wants, gather at the end of _keys while the object is made.
        const std::size_t first = _keys.size();
        for (std::size_t key = at + 1; key < _pieces[at].End; key = After(key + 1))
            _keys.push_back(static_cast<std::uint32_t>(key));
        const std::span<std::uint32_t> keys = std::span(_keys).subspan(first);
        if constexpr (TFamily::SortsFields)
            SortKeys(keys);

        std::size_t kept = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Of a key that comes twice, the later value stands.
            if (i + 1 < keys.size() && TFamily::SortsFields && Key(keys[i]) == Key(keys[i + 1]))
                continue;
            keys[kept++] = keys[i];
        }
        auto object = _family.NewObject(kept);
        for (std::size_t i = 0; i < kept; ++i) {
            const std::uint32_t key = _keys[first + i];
            PassText(key, [&](auto&& name) { _family.Add(object, std::forward<decltype(name)>(name), Make(key + 1)); });
        }
        _keys.resize(first);
        return _family.Close(std::move(object));
    }

    std::string_view Key(std::uint32_t at) const
    {
        return _pieces[at].Escaped ? std::string_view(_texts[_pieces[at].Index]) : _pieces[at].View;
    }

    /// Stable, so that of equal keys the later stays later.
    void SortKeys(std::span<std::uint32_t> keys) const
    {
        const auto before = [&](std::uint32_t a, std::uint32_t b) {
            return StringUtility::CompareOrdinal(Key(a), Key(b)) < 0;
        };
        // Most objects are small, and a stable sort would allocate.
        constexpr std::size_t InsertionLimit = 32;
        if (keys.size() > InsertionLimit) {
            std::ranges::stable_sort(keys, before);
            return;
        }
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const std::uint32_t key = keys[i];
            std::size_t j = i;
            for (; j > 0 && before(key, keys[j - 1]); --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
    }

    Scanner _scanner;
    TFamily _family;
    std::vector<Piece> _pieces;
    std::vector<std::string> _texts; ///< Of the escaped strings among the pieces, in their order.
    std::vector<Value> _made;        ///< Of the made pieces, in their order.
    std::vector<std::uint32_t> _keys;
    std::vector<std::string>* _repaired;
    std::vector<std::uint32_t> _openKeys; ///< Of the objects being scanned, innermost last: see OpenField.
};

} // namespace

JSONNodePtr DeserializeToNodeTree(std::string_view text)
{
    return Parser<NodeFamily>(text).ReadDocument();
}

JSONNodePtr DeserializeNamingRepairs(std::string_view text, std::vector<std::string>& repaired)
{
    return Parser<NodeFamily>(text, &repaired).ReadDocument();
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
