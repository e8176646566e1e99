#pragma once

#include "host/base/Enum.h"
#include "host/base/Geometry.h"
#include "host/base/Value.h"

#include <functional>
#include <vector>

namespace Quorvel::Host {

/// One field's value as it stands in a file. The scene loader implements this over XML.
class FieldSource
{
public:
    virtual ~FieldSource() = default;

    virtual std::string_view Text() const = 0;
    /// The entries of a list.
    virtual void ForEachItem(const std::function<void(const FieldSource&)>& visit) const = 0;
    /// The fields of a nested record.
    virtual void ForEachMember(const std::function<void(std::string_view name, const FieldSource&)>& visit) const = 0;
    /// The object that a reference names: the node, or its first component, that `accepts`. Null for an empty
    /// reference; fails for one that leads nowhere.
    virtual Object* Resolve(bool (*accepts)(Object&)) const = 0;
    /// A colour by its name in the theme, or in hex digits.
    virtual Color AsColor() const;
    /// "file:line".
    virtual std::string Location() const = 0;

    /// Throws std::runtime_error, saying where the value stands.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The blank-separated numbers of the text; a single one stands for all.
    void ReadNumbers(std::span<float> numbers) const;
};

/// Maps an object inside a cloned subtree to its copy, and any other object to itself.
using ObjectRemap = std::function<Object*(Object*)>;

/// How a field of type T is read from a file: specialise it with `static T Read(const FieldSource&)`. A type that
/// holds references to scene objects also gives `static void Remap(T&, const ObjectRemap&)`.
template <class T>
struct FieldCodec
{
};

template <class T>
concept ReadableField = requires(const FieldSource& source)
{
    FieldCodec<T>::Read(source);
};

template <class T>
concept RemappedField = requires(T& value, const ObjectRemap& remap)
{
    FieldCodec<T>::Remap(value, remap);
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

namespace Detail {
void ReadPlain(const FieldSource& source, bool& value);
void ReadPlain(const FieldSource& source, int& value);
void ReadPlain(const FieldSource& source, int64_t& value);
void ReadPlain(const FieldSource& source, float& value);
void ReadPlain(const FieldSource& source, double& value);
void ReadPlain(const FieldSource& source, std::string& value);
void ReadPlain(const FieldSource& source, Vec2& value);
void ReadPlain(const FieldSource& source, Vec3& value);
void ReadPlain(const FieldSource& source, Vec4& value);
void ReadPlain(const FieldSource& source, Color& value);
int ReadEnum(const FieldSource& source, std::span<const EnumMember> members);
} // namespace Detail

template <OneOf<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color> T>
struct FieldCodec<T>
{
    static T Read(const FieldSource& source)
    {
        T value{};
        Detail::ReadPlain(source, value);
        return value;
    }
};

template <NamedEnum E>
struct FieldCodec<E>
{
    static E Read(const FieldSource& source) { return static_cast<E>(Detail::ReadEnum(source, EnumMembers<E>())); }
};

template <class T>
struct FieldCodec<Handle<T>>
{
    static Handle<T> Read(const FieldSource& source)
    {
        return dynamic_cast<T*>(source.Resolve([](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }));
    }

    static void Remap(Handle<T>& handle, const ObjectRemap& remap)
    {
        if (Object* object = handle.GetLife().Get())
            handle = dynamic_cast<T*>(remap(object));
    }
};

template <ReadableField T>
struct FieldCodec<std::vector<T>>
{
    static std::vector<T> Read(const FieldSource& source)
    {
        std::vector<T> items;
        source.ForEachItem([&](const FieldSource& item) { items.push_back(FieldCodec<T>::Read(item)); });
        return items;
    }

    static void Remap(std::vector<T>& items, const ObjectRemap& remap) requires RemappedField<T>
    {
        for (T& item : items)
            FieldCodec<T>::Remap(item, remap);
    }
};

template <ReadableField T>
struct FieldCodec<std::optional<T>>
{
    static std::optional<T> Read(const FieldSource& source) { return FieldCodec<T>::Read(source); }

    static void Remap(std::optional<T>& value, const ObjectRemap& remap) requires RemappedField<T>
    {
        if (value)
            FieldCodec<T>::Remap(*value, remap);
    }
};

} // namespace Quorvel::Host
