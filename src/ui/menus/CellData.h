#pragma once

#include "core/containers/IndexedDataPackage.h"
#include "host/base/Value.h"

#include <any>

namespace Quorvel::Game {

/// The item that a cell shows, of any copyable type. Two items share a cell when they are of one kind and
///  - have the same `CellKey()` (a text or a number), if the record has that method; else
///  - are equal, if they are numbers, enums or texts; else
///  - are the same shared record.
/// Any other record is a new item each time it is boxed. An IndexedDataPackage is unwrapped, and its index counts too.
class CellData
{
public:
    CellData() = default;
    CellData(std::nullptr_t) {}
    CellData(const char* text) : CellData(std::string(text)) {}

    template <class T>
    CellData(const T& item) : _item(item), _toText(&TextOf<T>)
    {
        if constexpr (Host::Detail::IsSharedPtr<T>) {
            if (!item) {
                *this = {};
                return;
            }
            if constexpr (std::is_base_of_v<Object, typename T::element_type>)
                _object = AsObject(item.get());
            if constexpr (requires { item->CellKey(); })
                SetKey(typeid(*item), ToText(item->CellKey()));
            else
                // The record lives as long as this does, so no other can take its address.
                SetKey(typeid(*item), ToText(reinterpret_cast<std::uintptr_t>(item.get())));
        } else if constexpr (requires { item.CellKey(); }) {
            SetKey(typeid(T), ToText(item.CellKey()));
        } else if constexpr (IsPlain<T>) {
            SetKey(typeid(T), ToText(item));
        } else {
            SetKey(typeid(T), NextSerial());
        }
    }

    template <class T>
    CellData(const IndexedDataPackage<T>& package) : CellData(package.Data)
    {
        _index = package.Index;
        _key += '@' + std::to_string(package.Index);
    }

    bool IsEmpty() const { return !_item.has_value(); }
    /// Equal for the same item. Keep the item for as long as the key is in use.
    const std::string& Key() const { return _key; }
    /// The position that an indexed package gave.
    std::optional<int> Index() const { return _index; }
    /// The item's own `ToString()` or plain value; empty when it has neither.
    std::string ToString() const { return _toText ? _toText(_item) : std::string(); }

    /// A shared record derived from Object also matches pointers to its other classes.
    template <class T>
    std::optional<T> TryAs() const
    {
        if (const T* exact = std::any_cast<T>(&_item))
            return *exact;
        if constexpr (Host::Detail::IsSharedPtr<T> && Host::Detail::ObjectPointer<T>)
            if (auto* record = dynamic_cast<typename T::element_type*>(_object))
                return Shared(record);
        return std::nullopt;
    }
    template <class T>
    bool Is() const
    {
        return TryAs<T>().has_value();
    }
    /// Throws when it is not a T.
    template <class T>
    T As() const
    {
        std::optional<T> item = TryAs<T>();
        if (!item)
            ThrowMismatch(typeid(T));
        return std::move(*item);
    }

    bool operator==(const CellData& other) const { return _key == other._key; }

private:
    template <class T>
    static constexpr bool IsPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

    template <class T>
    static std::string TextOf(const std::any& boxed)
    {
        [[maybe_unused]] const T& item = *std::any_cast<T>(&boxed);
        if constexpr (
            IsPlain<T> || requires { item.ToString(); } || requires { item->ToString(); })
            return ToText(item);
        else
            return {};
    }

    static std::string NextSerial();
    void SetKey(const std::type_info& kind, const std::string& key);
    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::any _item;
    Object* _object = nullptr;
    std::string (*_toText)(const std::any&) = nullptr;
    std::string _key;
    std::optional<int> _index;
};

} // namespace Quorvel::Game
