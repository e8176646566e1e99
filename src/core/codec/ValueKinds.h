#pragma once

#include "core/codec/Encodable.h"
#include "core/json/JSONNodePtr.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace Quorvel::Core {

/// Specialise this for a value type that is not a record (GeometryCodec.h does so for vectors and colours):
///     static JSONNodePtr Write(const T& value);
///     static bool Read(const IJSONNode* node, T& value);
template <class T>
struct CustomForm;

template <class T>
class SharedValue;

/// How the codec tells the kinds of value apart.
namespace ValueKinds {

template <class T, template <class...> class TTemplate>
constexpr bool IsInstance = false;
template <template <class...> class TTemplate, class... TArgs>
constexpr bool IsInstance<TTemplate<TArgs...>, TTemplate> = true;

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;
template <class T>
concept Optional = IsInstance<T, std::optional>;
template <class T>
concept Tree = std::same_as<T, JSONNodePtr>;
template <class T>
concept SharedPointer = IsInstance<T, std::shared_ptr> && !Tree<T>;
template <class T>
concept Pair = IsInstance<T, std::pair>;
template <class T>
concept TextPair = std::same_as<T, std::pair<std::string, std::string>>;
template <class T>
concept Shared = IsInstance<T, SharedValue>;
template <class T>
concept Map = requires
{
    typename T::mapped_type;
};
/// Lists and sets.
template <class T>
concept Sequence = !Text<T> && !Map<T> && !Shared<T> && requires(const T& values)
{
    values.begin() != values.end();
};
template <class T>
concept List = Sequence<T> && requires(T& list)
{
    list.push_back(*list.begin());
};
template <class T>
concept Decodable = std::derived_from<T, IDecodable>;
template <class T>
concept Record = Decodable<T> ||(SharedPointer<T>&& Decodable<typename T::element_type>);

} // namespace ValueKinds
} // namespace Quorvel::Core
