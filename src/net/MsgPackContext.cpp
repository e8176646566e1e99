/*
 * Turns payload values into MessagePack bytes and back. Packing recurses through Writer. Reading
 * takes two passes: Parse walks the bytes with LimitCheck, and only when the claimed sizes pass
 * does it build the object tree, which UnpackMsgPack then copies into payload values. A Source
 * travels down that recursion and decides which kinds are accepted. The views and spans handed
 * between the reading helpers point into the tree or its input, so the handle from Parse must
 * outlive them.
 */
#include "net/MsgPackContext.h"

#define MSGPACK_NO_BOOST
#include <msgpack/null_visitor.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <bit>
#include <sstream>
#include <unordered_set>

namespace Quorvel::Game::MsgPackContext {

namespace {

namespace Kind = msgpack::type;

// Serves as its own packer's output stream: the packer appends to Bytes through write, and the Put
// overloads that bypass it append there too, so the parts land in call order.
class Writer
{
public:
    PayloadBytes Bytes;

    /// The packer's output.
    void write(const char* data, std::size_t size) { Bytes.insert(Bytes.end(), data, data + size); }

    void Write(const PayloadValue& value)
    {
        // A plain value counts as a level too: 63 lists around an int pass, 64 do not. LimitCheck
        // counts containers only, so nesting accepted here is not refused on reading.
        if (++_depth > MaxNesting)
            throw PayloadError("The payload is nested too deeply.");
        std::visit([this](const auto& held) { Put(held); }, value.AsVariant());
        --_depth;
    }

private:
    void Put(std::monostate) { _packer.pack_nil(); }
    void Put(bool flag) { flag ? _packer.pack_true() : _packer.pack_false(); }
    void Put(int number) { _packer.pack_int32(number); }
    // The packer picks the shortest form, so an int64 of 5 gives the same byte as an int of 5 and
    // is read back as an int.
    void Put(std::int64_t number) { _packer.pack_int64(number); }
    // The packer would write a whole-valued float as an integer, and the server tells the two apart.
    void Put(float number) { PutBigEndian(0xCA, std::bit_cast<std::uint32_t>(number)); }
    void Put(double number) { PutBigEndian(0xCB, std::bit_cast<std::uint64_t>(number)); }

    void Put(const std::string& text)
    {
        _packer.pack_str(SizeOf(text));
        write(text.data(), text.size());
    }

    void Put(const PayloadBytes& bytes)
    {
        _packer.pack_bin(SizeOf(bytes));
        Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
    }

    void Put(const PayloadList& list)
    {
        _packer.pack_array(SizeOf(list));
        for (const PayloadValue& item : list)
            Write(item);
    }

    void Put(const PayloadMap& map) { PutMap(map); }
    void Put(const PayloadIntMap& map) { PutMap(map); }

    void PutMap(const auto& map)
    {
        _packer.pack_map(SizeOf(map));
        for (const auto& [key, value] : map) {
            Put(key);
            Write(value);
        }
    }

    // Appends the marker and then the bits from the highest byte down: 1.0f has the bits
    // 0x3F800000, so shifts of 24, 16, 8 and 0 give CA 3F 80 00 00.
    void PutBigEndian(std::uint8_t marker, auto bits)
    {
        Bytes.push_back(marker);
        for (int shift = sizeof bits * 8 - 8; shift >= 0; shift -= 8)
            Bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    static std::uint32_t SizeOf(const auto& range) { return static_cast<std::uint32_t>(range.end() - range.begin()); }

    // Holds a reference to this writer, so a copied or moved Writer would still pack into the old
    // one.
    msgpack::packer<Writer> _packer{*this};
    int _depth = 0;
};

/// The unpacker allocates whatever a container claims to hold, so a dry run checks the claims first.
struct LimitCheck : msgpack::null_visitor
{
    bool start_array(std::uint32_t size) { return Enter(size); }
    bool start_map(std::uint32_t size) { return Enter(size); }
    bool end_array() { return Leave(); }
    bool end_map() { return Leave(); }

    // A map adds its number of entries, with key and value counted as one. Throwing here ends the
    // walk before a false claim, such as a five-byte array header that promises two billion items,
    // costs any memory.
    bool Enter(std::uint32_t size)
    {
        Values += size;
        if (++Depth > MaxNesting || Values > MaxValues)
            throw PayloadError("The MessagePack value is too large or nested too deeply.");
        return true;
    }

    bool Leave()
    {
        --Depth;
        return true;
    }

    int Depth = 0;
    std::int64_t Values = 0;
};

msgpack::object_handle Parse(std::span<const std::uint8_t> bytes)
{
    const char* data = reinterpret_cast<const char*>(bytes.data());
    LimitCheck check;
    if (bytes.empty() || !msgpack::parse(data, bytes.size(), check))
        throw PayloadError("The bytes are not a whole MessagePack value.");
    return msgpack::unpack(data, bytes.size());
}

// Empty for anything but an integer, and for an unsigned one above the int64 range, such as 2^63.
std::optional<std::int64_t> IntegerOf(const msgpack::object& object)
{
    if (object.type == Kind::NEGATIVE_INTEGER)
        return object.via.i64;
    if (object.type == Kind::POSITIVE_INTEGER && std::in_range<std::int64_t>(object.via.u64))
        return static_cast<std::int64_t>(object.via.u64);
    return std::nullopt;
}

template <class T>
T SmallIntegerOf(const msgpack::object& object)
{
    auto number = IntegerOf(object);
    if (!number || !std::in_range<T>(*number))
        throw PayloadError("A small MessagePack integer was expected.");
    return static_cast<T>(*number);
}

std::string_view TextOf(const msgpack::object& object)
{
    if (object.type != Kind::STR)
        throw PayloadError("A MessagePack string was expected.");
    return {object.via.str.ptr, object.via.str.size};
}

/// The entries of a map whose keys are distinct texts.
std::span<const msgpack::object_kv> EntriesOf(const msgpack::object& object)
{
    if (object.type != Kind::MAP)
        throw PayloadError("A MessagePack map was expected.");
    std::span<const msgpack::object_kv> entries(object.via.map.ptr, object.via.map.size);
    std::unordered_set<std::string_view> keys;
    // One bad key refuses the whole map before any of its entries is converted, and distinct keys
    // are what PayloadMap::FromEntries requires.
    for (const auto& entry : entries) {
        if (!keys.insert(TextOf(entry.key)).second)
            throw PayloadError("A MessagePack map holds a key twice.");
    }
    return entries;
}

const msgpack::object* FindMember(std::span<const msgpack::object_kv> entries, std::string_view key)
{
    for (const auto& entry : entries) {
        if (TextOf(entry.key) == key)
            return &entry.val;
    }
    return nullptr;
}

const msgpack::object& Member(std::span<const msgpack::object_kv> entries, std::string_view key)
{
    if (const msgpack::object* member = FindMember(entries, key))
        return *member;
    throw PayloadError("The frame has no \"" + std::string(key) + "\".");
}

// Server data is narrowed to the kinds answers may hold; Storage keeps the kinds apart so that the
// value packs to the same bytes again.
enum class Source
{
    Server,
    Storage
};

PayloadValue UnpackMsgPack(const msgpack::object& object, Source source);

PayloadMap UnpackMap(const msgpack::object& object, Source source)
{
    std::vector<PayloadEntry> entries;
    for (const auto& entry : EntriesOf(object))
        entries.push_back({std::string(TextOf(entry.key)), UnpackMsgPack(entry.val, source)});
    return PayloadMap::FromEntries(std::move(entries));
}

// Reached only with Storage, when the first key is an integer. Each key must then fit an int; a
// repeated one is kept, as the result is a plain vector of pairs.
PayloadIntMap UnpackIntMap(const msgpack::object& object)
{
    PayloadIntMap map;
    for (const auto& entry : std::span(object.via.map.ptr, object.via.map.size))
        map.emplace_back(SmallIntegerOf<int>(entry.key), UnpackMsgPack(entry.val, Source::Storage));
    return map;
}

PayloadValue UnpackMsgPack(const msgpack::object& object, Source source)
{
    const bool stored = source == Source::Storage;
    const char* refusedType = "Extension";
    switch (object.type) {
    case Kind::NIL:
        return {};
    case Kind::STR:
        return TextOf(object);
    case Kind::BIN:
        return PayloadBytes(object.via.bin.ptr, object.via.bin.ptr + object.via.bin.size);
    case Kind::FLOAT32:
        // The unpacker widens a float32 to f64, so the cast back to float restores the exact value
        // that was packed.
        return stored ? PayloadValue(static_cast<float>(object.via.f64)) : PayloadValue(object.via.f64);
    case Kind::FLOAT64:
        return object.via.f64;
    case Kind::ARRAY: {
        PayloadList list;
        for (const auto& item : std::span(object.via.array.ptr, object.via.array.size))
            list.push_back(UnpackMsgPack(item, source));
        return list;
    }
    case Kind::MAP:
        // The first key picks the map kind, and the size test guards its reading. An empty map
        // comes back as a PayloadMap whichever kind was packed, which packs to the same bytes.
        if (stored && object.via.map.size > 0 && IntegerOf(object.via.map.ptr->key))
            return UnpackIntMap(object);
        return UnpackMap(object, source);
    case Kind::BOOLEAN:
        if (stored)
            return object.via.boolean;
        refusedType = "Boolean";
        break;
    case Kind::POSITIVE_INTEGER:
    case Kind::NEGATIVE_INTEGER:
        if (auto number = IntegerOf(object)) {
            // 3 becomes an int from either source; 3,000,000,000 stays an int64 when stored and is
            // refused from the server.
            if (std::in_range<int>(*number))
                return static_cast<int>(*number);
            if (stored)
                return *number;
        }
        refusedType = "Int64";
        break;
    case Kind::EXT:
        break;
    }
    std::ostringstream message;
    message << "Unknown MsgPack object: " << object << ", type: " << refusedType;
    throw PayloadError(message.str());
}

} // namespace

PayloadBytes Pack(const PayloadValue& value)
{
    Writer writer;
    writer.Write(value);
    return std::move(writer.Bytes);
}

PayloadValue UnpackStored(std::span<const std::uint8_t> bytes)
{
    // The temporary handle lives until the whole expression ends, when the result already holds
    // its own copies.
    return UnpackMsgPack(*Parse(bytes), Source::Storage);
}

Frame UnpackFrame(std::span<const std::uint8_t> bytes)
{
    const msgpack::object_handle root = Parse(bytes);
    const auto members = EntriesOf(*root);
    const auto header = EntriesOf(Member(members, "header"));

    Frame frame;
    frame.Data = UnpackMap(Member(members, "data"), Source::Server);
    frame.ResponseType = ResponseType{SmallIntegerOf<std::int16_t>(Member(header, "responseType"))};
    frame.MessageType = MessageType{SmallIntegerOf<std::int16_t>(Member(header, "messageType"))};
    // For a worker response, a missing or nil requestId leaves Identifier empty and one that is
    // not text throws; for other message types it is ignored.
    const msgpack::object* identifier = FindMember(header, "requestId");
    if (frame.MessageType == MessageType::WorkerResponse && identifier && !identifier->is_nil())
        frame.Identifier = TextOf(*identifier);
    return frame;
}

} // namespace Quorvel::Game::MsgPackContext
