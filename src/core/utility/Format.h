#pragma once

#include "host/base/Enum.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvel::Core {

/// A text does not have the form that was asked for.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One value for a placeholder: a text, a number, a bool ("True", "False"), an enum (its member's name), anything with
/// a ToString(), or an optional of or pointer to one of these (nothing when absent).
class FormatArg
{
public:
    FormatArg() = default;

    template <class T>
    FormatArg(const T& value)
    {
        Set(value);
    }

    /// Numbers follow the format; everything else ignores it.
    std::string ToString(std::string_view format = {}) const;

private:
    enum class Kind
    {
        Text,
        Int,
        Long,
        Unsigned,
        Float,
        Double
    };

    template <class T>
    void Set(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            _text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            _text = value ? value : "";
        } else if constexpr (std::is_same_v<T, char> || std::is_convertible_v<const T&, std::string_view>) {
            _text = value;
        } else if constexpr (std::is_integral_v<T>) {
            _kind = std::is_unsigned_v<T> ? Kind::Unsigned : sizeof(T) > 4 ? Kind::Long : Kind::Int;
            _integer = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            _real = value;
        } else if constexpr (NamedEnum<T>) {
            _text = EnumName(value);
        } else if constexpr (std::is_enum_v<T>) {
            Set(static_cast<std::int64_t>(value));
        } else if constexpr (requires { value.ToString(); }) {
            _text = value.ToString();
        } else if (value) {
            Set(*value);
        }
    }

    Kind _kind = Kind::Text;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
};

/// Format for values that are only known at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills placeholders of the form {index[,width][:format]}; doubled braces stand for themselves. Number formats are a
/// letter with an optional precision (D6, F2, N0, X2, G, R) or a pattern ("0.00", "#,0", "0.#%"), and read the same on
/// every device. Ties round away from zero on the decimal text: 1.235 gives "1.24".
/// Throws FormatError for a stray brace, an index without a value or an unknown format letter.
template <class... TArgs>
std::string Format(std::string_view format, const TArgs&... args)
{
    return FormatList(format, std::array<FormatArg, sizeof...(TArgs)>{FormatArg(args)...});
}

/// One value as a placeholder would show it: ToText(1234.5, "N1") is "1,234.5".
inline std::string ToText(const FormatArg& value, std::string_view format = {})
{
    return value.ToString(format);
}

} // namespace Quorvel::Core
