#pragma once

#include <concepts>
#include <string>

namespace Quorvel::Core {

/// A finite number as decimal digits, so that rounding acts on what a reader sees and not on the binary value.
class Decimal
{
public:
    struct Layout
    {
        int MinWholeDigits = 1;
        int MinDecimals = 0;
        int MaxDecimals = 0;
        bool Grouped = false;
    };

    /// How many significant digits of a T are shown.
    template <class T>
    static constexpr int ShownDigits = std::integral<T> ? 20 : (std::same_as<T, float> ? 7 : 15);

    template <class T>
    static Decimal Of(T value)
    {
        if constexpr (std::integral<T>)
            return Decimal(std::to_string(value));
        else
            return Rounded(value, ShownDigits<T>);
    }

    /// The fewest digits that read back as the same double.
    static Decimal Shortest(double value);

    /// General notation with the shown digits when they read back as the same value, else with all of them.
    static std::string ExactText(float value);
    static std::string ExactText(double value);

    /// Multiplies by a power of ten.
    void Shift(int places);
    /// Exact, however many digits it takes.
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    /// The nearest double.
    double ToDouble() const;

    /// Without an exponent.
    std::string Fixed(const Layout& layout) const;
    /// At most `precision` significant digits, with an exponent (1E+20, 1E-05) for very large and small numbers.
    std::string General(int precision) const;

private:
    Decimal() = default;
    /// From "-12", "1.25e+03" and the like.
    explicit Decimal(const std::string& text);
    static Decimal Rounded(double value, int digits);

    Decimal KeepDigits(int count) const;
    void DropTrailingZeros();
    char DigitAt(int index) const;

    bool _negative = false;
    std::string _digits; ///< No leading or trailing zeros; empty for zero.
    int _point = 0;      ///< How many digits stand before the decimal point; may lie outside _digits.
};

} // namespace Quorvel::Core
