#pragma once

#include "host/base/Signal.h"

#include <cmath>
#include <string>
#include <string_view>

/// An observable property in one line, in a model's public section: `QUORVEL_PROPERTY(int, Level, _level);` gives
/// Level(), SetLevel() and the private field. Bindings find it once Describe lists `.Property("Level", &T::Level)`.
#define QUORVEL_PROPERTY(ValueType, Name, field)                                                                       \
private:                                                                                                               \
    ValueType field{};                                                                                                 \
                                                                                                                       \
public:                                                                                                                \
    const ValueType& Name() const                                                                                      \
    {                                                                                                                  \
        return field;                                                                                                  \
    }                                                                                                                  \
    void Set##Name(ValueType value)                                                                                    \
    {                                                                                                                  \
        this->SetProperty(field, std::move(value), #Name);                                                             \
    }                                                                                                                  \
    static_assert(true)

namespace Quorvel::Core {

/// Something that screens follow without polling: it tells its listeners the name of each property that changes.
class ModelBase : public Object
{
public:
    static void Describe(Type<ModelBase>& type);

    /// Raised inside the setter, once the new value is stored.
    Signal<ModelBase&, std::string_view> PropertyChanged;

protected:
    /// Stores and announces a value that differs from the field's, and returns whether it did. Shared records compare
    /// by identity. A list or map held by value is always a new one, and so is a record that has no `==`.
    template <class T>
    bool SetProperty(T& field, std::type_identity_t<T> value, std::string_view name)
    {
        if (IsSame(field, value))
            return false;
        field = std::move(value);
        OnPropertyChanged(name);
        return true;
    }

    /// For an ObservableCollection. Announces it always, and again whenever it changes.
    template <class T>
    void SetCollectionProperty(std::shared_ptr<T>& field, std::type_identity_t<std::shared_ptr<T>> value,
                               std::string_view name)
    {
        Follow(field, std::move(value), name, &T::CollectionChanged);
    }

    /// For a nested model. Announces it always, and again whenever any of its properties changes.
    template <class T>
    void SetNotifiableProperty(std::shared_ptr<T>& field, std::type_identity_t<std::shared_ptr<T>> value,
                               std::string_view name)
    {
        Follow(field, std::move(value), name, &T::PropertyChanged);
    }

    void OnPropertyChanged(std::string_view name);

private:
    // Lists and maps compare by identity, elsewhere; texts and plain values by value.
    template <class T>
    static constexpr bool IsList = requires(const T& x)
    {
        x.begin();
    };
    template <class T>
    static constexpr bool HasEquality = requires(const T& x)
    {
        x == x;
    };

    template <class T>
    static bool IsSame(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (requires { typename T::length_type; }) {
            // Every component, so that a vector whose w alone changed is news too.
            for (typename T::length_type i = 0; i < T::length(); ++i)
                if (!IsSame(a[i], b[i]))
                    return false;
            return true;
        } else if constexpr (requires { a.has_value(); })
            return a && b ? IsSame(*a, *b) : !a && !b;
        else if constexpr (std::same_as<T, std::string> || (!IsList<T> && HasEquality<T>))
            return a == b;
        else
            return false;
    }

    template <class T>
    void Follow(std::shared_ptr<T>& field, std::shared_ptr<T> value, std::string_view name, auto changed)
    {
        // Keyed by the field, so that the relay made here equals the one on the value being replaced.
        const auto relay = [this, name = std::string(name)](auto&&...) { OnPropertyChanged(name); };
        if (field)
            (*field).*changed -= {this, relay, &field};
        field = std::move(value);
        OnPropertyChanged(name);
        if (field)
            ((*field).*changed).AddOnce({this, relay, &field});
    }
};

} // namespace Quorvel::Core
