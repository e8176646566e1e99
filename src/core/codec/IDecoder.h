#pragma once

#include "core/codec/EncodedValue.h"
#include "core/codec/RecordFactory.h"
#include "core/codec/ValueKinds.h"
#include "core/containers/KeyedCollection2.h"
#include "core/utility/MiscUtility.h"
#include "core/utility/NumberText.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Core {

/// What a record reads its fields from. Every read tells whether it found the value in the form asked for; elements
/// and entries that do not fit are skipped. Only an index outside a list and a few malformed shapes throw.
///
/// A null shared_ptr gets a new record of the class that "CLASS" names (a registered subclass, which is an Object),
/// else of its own class. A record that exists already, by value or behind a pointer, is read into. Reading into a
/// JSONDecoder gives a sub-decoder over the value, and reading into a JSONNodePtr gives a copy of the value's tree.
///
/// Reading forgives, but it keeps count: see Damaged.
class IDecoder
{
public:
    virtual ~IDecoder() = default;

    /// When nothing is found the value becomes false, zero, empty or absent; a record is left as it was.
    template <class T>
    bool Get(std::string_view key, T& value)
    {
        Reset(value);
        const EncodedValue from = Current().Field(key);
        const PathStep step(*this, key);
        return Checked(from, Read(from, value));
    }

    template <class T>
    bool Get(std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        const bool found = Get(key, value);
        if (!found)
            value = std::move(fallback);
        return found;
    }

    /// By member name, in any letter case. An unknown name warns and gives the fallback, yet counts as found.
    template <class T>
    requires std::is_enum_v<T>
    bool Get(std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        value = fallback;
        const EncodedValue from = Current().Field(key);
        const PathStep step(*this, key);
        return Checked(from, Read(from, value));
    }

    template <class T>
    bool GetEnum(std::string_view key, T& value, std::type_identity_t<T> fallback)
    {
        return Get(key, value, fallback);
    }

    /// The value under the key, or the fallback: `coder.GetOr("maxStamina", 20)`, `coder.GetOr<std::string>("name")`.
    template <class T>
    T GetOr(std::string_view key, T fallback = {})
    {
        T value{};
        Get(key, value, std::move(fallback));
        return value;
    }

    std::string GetOr(std::string_view key, const char* fallback) { return GetOr<std::string>(key, fallback); }

    /// An element of the current list. Unlike a keyed read, this tells integers and floating numbers apart.
    template <class T>
    bool Get(int index, T& value)
    {
        Reset(value);
        const EncodedValue element = Current().IsList() ? Current().At(index) : EncodedValue();
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            if (element.IsInteger() != std::integral<T>)
                return Checked(element, false);
        }
        if constexpr (requires { CustomForm<T>::ReadElement; })
            return Checked(element, CustomForm<T>::ReadElement(element.Node(), value));
        else
            return Checked(element, Read(element, value));
    }

    /// The name of the current object's field at a position.
    bool GetKey(int index, std::string& key) const
    {
        key = Current().KeyAt(index);
        return Current().IsObject();
    }

    /// The elements of the current list or fields of the current object; -1 for anything else.
    int Count() const { return Current().Count(); }

    /// The fields read so far whose values were there but could not be read as asked, or did not fit and were
    /// changed: a text for a number, a list for a record, an element that was skipped, an unknown member's name, an
    /// integer beyond its type; and, for a decoder made from text, each field whose value the reader had to make up.
    /// Each is named once, by its path from the first decoder: "playerState.coins". Its sub-decoders add to the same
    /// list.
    const std::vector<std::string>& Damaged() const;
    /// For a record that finds a value it never writes under the key, and brings it into range.
    void NoteDamaged(std::string_view key);

    /// From now on, keeps the path of every key that a keyed read asks for, found or not, for a check of which
    /// keys a record reads.
    void KeepAskedKeys() { _asked = std::make_shared<std::vector<std::string>>(); }
    const std::vector<std::string>& AskedKeys() const;

protected:
    virtual EncodedValue Current() const = 0;
    /// Runs the record's Decode with `from` as the current value.
    virtual bool ReadRecord(EncodedValue from, IDecodable& record) = 0;
    /// A pointer that keeps the value's document alive.
    virtual NodePtr<const IJSONNode> Share(EncodedValue value) const = 0;

private:
    /// The key of the value being read, for as long as it is.
    class PathStep
    {
    public:
        PathStep(IDecoder& decoder, std::string_view key) : _path(decoder._path)
        {
            _path.push_back(key);
            if (decoder._asked)
                decoder._asked->push_back(decoder.CurrentPath({}));
        }
        ~PathStep() { _path.pop_back(); }
        PathStep(const PathStep&) = delete;
        PathStep& operator=(const PathStep&) = delete;

    private:
        std::vector<std::string_view>& _path;
    };

    /// A value that is there (null is not) and was not found in the form asked for is damaged.
    bool Checked(EncodedValue from, bool found)
    {
        if (from && !found)
            NoteDamaged({});
        return found;
    }
    void ShareDamage(IDecoder& sub);
    std::string CurrentPath(std::string_view key) const;

    static JSONNodePtr CopyOf(EncodedValue value);
    static void RequireList(EncodedValue value, std::string_view key);
    static bool ReadTextPair(EncodedValue from, std::pair<std::string, std::string>& pair, bool skipOtherKinds);

    template <class T>
    static void Reset(T& value)
    {
        if constexpr (!ValueKinds::Record<T>)
            value = T{};
    }

    template <class T>
    bool Read(EncodedValue from, T& value)
    {
        using namespace ValueKinds;
        if constexpr (requires(bool changed) { from.Read(value, changed); }) {
            bool changed = false;
            const bool found = from.Read(value, changed);
            if (changed)
                NoteDamaged({});
            return found;
        } else if constexpr (requires { from.Read(value); }) {
            return from.Read(value);
        } else if constexpr (std::is_enum_v<T>) {
            std::string name;
            if (!from.Read(name))
                return false;
            if (const std::optional<T> member = MiscUtility::TryParseEnum<T>(name)) {
                value = *member;
            } else {
                value = MiscUtility::EnumFromString(name, value);
                NoteDamaged({});
            }
            return true;
        } else if constexpr (Decodable<T>) {
            NoteUnlessObject(from);
            return from && ReadRecord(from, value);
        } else if constexpr (Record<T>) {
            NoteUnlessObject(from);
            if (from && !value)
                value = RecordFactory::Create<typename T::element_type>(from);
            return from && value && ReadRecord(from, *value);
        } else if constexpr (std::derived_from<T, IDecoder>) {
            value = T(Share(from));
            ShareDamage(value);
            return static_cast<bool>(from);
        } else if constexpr (Tree<T>) {
            value = CopyOf(from);
            return static_cast<bool>(from);
        } else if constexpr (Optional<T>) {
            if (!Read(from, value.emplace()))
                value.reset();
            return value.has_value();
        } else if constexpr (TextPair<T>) {
            return ReadTextPair(from, value, false);
        } else if constexpr (Pair<T>) {
            Read(from.Field("item1"), value.first);
            Read(from.Field("item2"), value.second);
            return from.IsObject();
        } else if constexpr (Shared<T>) {
            std::remove_cvref_t<decltype(*value)> read{};
            const bool found = Read(from, read);
            value = std::move(read);
            return found;
        } else if constexpr (Map<T>) {
            return ReadMap(from, value);
        } else if constexpr (Sequence<T>) {
            return ReadSequence(from, value);
        } else {
            return CustomForm<T>::Read(from.Node(), value);
        }
    }

    /// Inside a container only an object counts as a record, and only a member's name as an enum.
    template <class T>
    bool ReadMember(EncodedValue from, T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            std::string name;
            const std::optional<T> member = from.Read(name) ? MiscUtility::TryParseEnum<T>(name) : std::nullopt;
            value = member.value_or(value);
            return member.has_value();
        } else {
            return (!ValueKinds::Record<T> || from.IsObject()) && Read(from, value);
        }
    }

    template <class T>
    bool ReadSequence(EncodedValue from, T& values)
    {
        if (!from.IsList())
            return false;
        for (int i = 0, count = from.Count(); i < count; ++i) {
            typename T::value_type element{};
            if constexpr (ValueKinds::TextPair<typename T::value_type>) {
                if (!Checked(from.At(i), ReadTextPair(from.At(i), element, true)))
                    continue;
            } else if (!ReadMember(from.At(i), element)) {
                Checked(from.At(i), false);
                continue;
            }
            // A set keeps one of each: a repeat, which no save of ours holds, is told as a change.
            if constexpr (requires { values.Add(element); }) {
                if (!values.Add(std::move(element)))
                    NoteDamaged({});
            } else {
                values.insert(values.end(), std::move(element));
            }
        }
        return true;
    }

    template <class T>
    bool ReadMap(EncodedValue from, T& map)
    {
        using namespace ValueKinds;
        using TKey = typename T::key_type;
        using TValue = typename T::mapped_type;
        // Under a number, a list must be one and must come once; a map or set that is none reads as empty.
        constexpr bool numbered = std::same_as<TKey, int>;
        constexpr bool once = numbered && (List<TValue> || Pair<TValue>);
        constexpr bool keepsEmpty = numbered && (Map<TValue> || Sequence<TValue>);

        if (!from.IsObject())
            return false;
        for (int i = 0, count = from.Count(); i < count; ++i) {
            const std::optional<TKey> key = ParseKey<TKey>(from.KeyAt(i));
            if (!key) {
                NoteDamaged({});
                continue;
            }
            if constexpr (numbered && List<TValue>)
                RequireList(from.At(i), from.KeyAt(i));
            TValue entry{};
            if (!Checked(from.At(i), ReadMember(from.At(i), entry)) && !keepsEmpty)
                continue;
            const std::size_t before = map.size();
            TValue& slot = map[*key];
            // Two keys for one entry ("7" and "07"): the later stands, and the earlier is told as lost.
            if (map.size() == before) {
                if (once)
                    ContainerErrors::DuplicateKey(from.KeyAt(i));
                NoteDamaged({});
            }
            slot = std::move(entry);
        }
        return true;
    }

    template <class TKey>
    static std::optional<TKey> ParseKey(const std::string& name)
    {
        if constexpr (std::same_as<TKey, int>)
            return NumberText::ParseStrictInt(name);
        else if constexpr (std::same_as<TKey, double>)
            return NumberText::ParseDouble(name);
        else if constexpr (std::is_enum_v<TKey>)
            return MiscUtility::TryParseEnum<TKey>(name);
        else
            return name;
    }

    /// Only a record that was written can be read back as one.
    void NoteUnlessObject(EncodedValue from)
    {
        if (from && !from.IsObject())
            NoteDamaged({});
    }

    std::vector<std::string_view> _path;
    /// A sub-decoder's path from the first decoder.
    std::string _prefix;
    std::shared_ptr<std::vector<std::string>> _damaged;
    std::shared_ptr<std::vector<std::string>> _asked;
};

} // namespace Quorvel::Core
