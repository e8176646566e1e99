#include "core/utility/Decimal.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

namespace Quorvel::Core {
namespace {

template <class T>
bool ReadsBackAs(const std::string& text, T value)
{
    T read = 0;
    // On failure from_chars leaves `read` at 0, so a text that overflows does not match. The
    // largest double does this: its 15 digits round up past the range, and ExactText falls back to
    // 17.
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read == value;
}

} // namespace

Decimal::Decimal(const std::string& text) : _negative(text.starts_with('-'))
{
    const std::size_t exponent = text.find('e');
    // "1.25e+03" leaves "1.25" here; the point stands after 1 digit, the digits become "125", and
    // the exponent moves _point to 4. Leading zeros are not stripped, so the text must start with
    // a nonzero digit unless the number is zero.
    _digits = text.substr(0, exponent).substr(_negative ? 1 : 0);
    // Without a point, find gives npos and the minimum makes all digits whole ones.
    _point = static_cast<int>(std::min(_digits.find('.'), _digits.size()));
    std::erase(_digits, '.');
    if (exponent != std::string::npos)
        _point += std::stoi(text.substr(exponent + 1));
    DropTrailingZeros();
}

Decimal Decimal::Shortest(double value)
{
    char buffer[32];
    return Decimal({buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr});
}

Decimal Decimal::Rounded(double value, int digits)
{
    // Spare digits first: to_chars would send an exact tie to the even digit.
    constexpr int Spare = 20;
    char buffer[64];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, digits + Spare).ptr;
    return Decimal({buffer, end}).KeepDigits(digits);
}

std::string Decimal::ExactText(float value)
{
    constexpr int All = std::numeric_limits<float>::max_digits10;
    const std::string shown = Of(value).General(ShownDigits<float>);
    // 0.1F reads back from "0.1". 16777216 does not survive 7 digits (1.677722E+07), so it is
    // written with up to 9, as "16777216".
    return ReadsBackAs(shown, value) ? shown : Rounded(value, All).General(All);
}

std::string Decimal::ExactText(double value)
{
    constexpr int All = std::numeric_limits<double>::max_digits10;
    const std::string shown = Of(value).General(ShownDigits<double>);
    return ReadsBackAs(shown, value) ? shown : Rounded(value, All).General(All);
}

void Decimal::Shift(int places)
{
    // Zero keeps _point at 0, the form the other methods expect.
    if (!_digits.empty())
        _point += places;
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    Decimal product;
    if (left._digits.empty() || right._digits.empty())
        return product;
    // Long multiplication, highest column first. The product of n and m digits has n + m digits or
    // one fewer, so one spare column at the front is enough.
    std::vector<int> columns(left._digits.size() + right._digits.size());
    for (std::size_t i = 0; i < left._digits.size(); ++i)
        for (std::size_t j = 0; j < right._digits.size(); ++j)
            columns[i + j + 1] += (left._digits[i] - '0') * (right._digits[j] - '0');
    // Carries run from the lowest column up. For 12 times 5 the columns 0, 5, 10 become 0, 6, 0;
    // the front zero goes and _point drops from 3 to 2, which leaves "6" for 60.
    for (std::size_t k = columns.size() - 1; k > 0; --k) {
        columns[k - 1] += columns[k] / 10;
        columns[k] %= 10;
    }
    product._negative = left._negative != right._negative;
    product._point = left._point + right._point;
    for (const int digit : columns)
        product._digits += static_cast<char>('0' + digit);
    if (product._digits.front() == '0') {
        product._digits.erase(0, 1);
        --product._point;
    }
    product.DropTrailingZeros();
    return product;
}

double Decimal::ToDouble() const
{
    if (_digits.empty())
        return 0;
    // The digits are written as a whole number, so the exponent gives back those after the point:
    // 12.5 becomes "125e-1".
    const std::string text = _digits + 'e' + std::to_string(_point - std::ssize(_digits));
    double magnitude = 0;
    // The same error reports too large and too small, and leaves the magnitude unset; the sign of
    // _point tells them apart.
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc::result_out_of_range)
        magnitude = _point > 0 ? std::numeric_limits<double>::infinity() : 0;
    return _negative ? -magnitude : magnitude;
}

std::string Decimal::Fixed(const Layout& layout) const
{
    const Decimal number = KeepDigits(_point + layout.MaxDecimals);
    std::string text = number._negative ? "-" : "";
    // Positions outside the stored digits read as '0'. So 0.05, held as "5" with _point -1, gets
    // its whole 0 and its first decimal 0 without special cases.
    for (int left = std::max(number._point, layout.MinWholeDigits); left > 0; --left) {
        text += number.DigitAt(number._point - left);
        // `left` counts the whole digits still to come, this one included: 1234567 gets its commas
        // after the digits at 7 and 4.
        if (layout.Grouped && left > 1 && left % 3 == 1)
            text += ',';
    }
    const int decimals = std::max(layout.MinDecimals, static_cast<int>(number._digits.size()) - number._point);
    if (decimals > 0)
        text += '.';
    for (int i = 0; i < decimals; ++i)
        text += number.DigitAt(number._point + i);
    return text;
}

std::string Decimal::General(int precision) const
{
    constexpr int SmallestPlainExponent = -4;
    Decimal number = KeepDigits(precision);
    // Taken after rounding, which can raise it: 999.9 at 3 digits becomes 1000, with exponent 3,
    // and is shown as 1E+03.
    const int exponent = number._point - 1;
    // Zero has exponent -1 here and so prints plainly. The room for decimals covers the smallest
    // plain exponent, so Fixed does not round a second time.
    if (exponent >= SmallestPlainExponent && exponent < precision)
        return number.Fixed({.MaxDecimals = precision - SmallestPlainExponent});
    number.Shift(-exponent);
    return number.Fixed({.MaxDecimals = precision}) + (exponent < 0 ? "E-" : "E+") +
           Of(std::abs(exponent)).Fixed({.MinWholeDigits = 2});
}

Decimal Decimal::KeepDigits(int count) const
{
    Decimal number = *this;
    if (count >= std::ssize(_digits))
        return number;
    number._digits.resize(std::max(count, 0));
    // A half rounds away from zero. For a negative count the digit reads as '0', so 0.06 with no
    // decimals becomes 0 and not 1.
    if (DigitAt(count) >= '5') {
        // A nine that rounds up becomes a trailing zero, which is not stored, so it is simply
        // removed. 9.96 at 2 digits loses both nines and turns into "1" with _point raised to 2,
        // which is 10.
        while (number._digits.ends_with('9'))
            number._digits.pop_back();
        if (number._digits.empty()) {
            number._digits.push_back('1');
            ++number._point;
        } else {
            ++number._digits.back();
        }
    }
    number.DropTrailingZeros();
    return number;
}

void Decimal::DropTrailingZeros()
{
    // For a string of zeros, npos + 1 wraps to 0 and everything is erased. Clearing the sign below
    // keeps "-0" from being shown.
    _digits.erase(_digits.find_last_not_of('0') + 1);
    if (_digits.empty()) {
        _negative = false;
        _point = 0;
    }
}

char Decimal::DigitAt(int index) const
{
    return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0';
}

} // namespace Quorvel::Core
