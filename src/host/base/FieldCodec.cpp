/*
 * Turns the text of a field into a typed value, or throws with the field's location. The ReadPlain
 * overloads pass numbers to one strict parser and vectors to ReadNumbers, which splits the text at
 * blanks first; enums are matched by name.
 */
#include "host/base/FieldCodec.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

template <class Number>
Number ParseNumber(const FieldSource& source, std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up: "12" passes as an int, but "12px" stops early and "1.5"
    // stops at the point. Empty text and numbers out of the type's range fail too.
    if (error != std::errc() || end != text.end())
        source.Fail(fmt::format("\"{}\" is not a {}", text, std::is_integral_v<Number> ? "whole number" : "number"));
    return number;
}

} // namespace

Color FieldSource::AsColor() const
{
    const auto colour = Color::Parse(Text());
    if (!colour)
        Fail(fmt::format("\"{}\" is not a colour", Text()));
    // Reached only with a colour, as Fail does not return.
    return *colour;
}

void FieldSource::Fail(std::string_view problem) const
{
    throw std::runtime_error(fmt::format("{}: {}", Location(), problem));
}

void FieldSource::ReadNumbers(std::span<float> numbers) const
{
    const std::string_view text = Text();
    std::vector<float> found;
    for (size_t begin = 0, end = 0; (begin = text.find_first_not_of(' ', end)) != text.npos;) {
        // After the last number this is npos: substr then runs to the end of the text, and the
        // next search from npos ends the loop. Runs of blanks are skipped, so "1  2" gives two
        // numbers.
        end = text.find(' ', begin);
        found.push_back(ParseNumber<float>(*this, text.substr(begin, end - begin)));
    }
    // "4" read into three numbers gives 4, 4, 4, while "4 5" fails there, as does blank text. The
    // output is written only once the count fits.
    if (found.size() == 1)
        std::ranges::fill(numbers, found[0]);
    else if (found.size() == numbers.size())
        std::ranges::copy(found, numbers.begin());
    else
        Fail(fmt::format("\"{}\" should be 1 or {} numbers", text, numbers.size()));
}

namespace Detail {

void ReadPlain(const FieldSource& source, bool& value)
{
    // Matched exactly, so "True" and "1" are refused. The value is already false when the second
    // test runs.
    value = source.Text() == "true";
    if (!value && source.Text() != "false")
        source.Fail(fmt::format("\"{}\" is neither true nor false", source.Text()));
}

void ReadPlain(const FieldSource& source, int& value)
{
    value = ParseNumber<int>(source, source.Text());
}

void ReadPlain(const FieldSource& source, int64_t& value)
{
    value = ParseNumber<int64_t>(source, source.Text());
}

void ReadPlain(const FieldSource& source, float& value)
{
    value = ParseNumber<float>(source, source.Text());
}

void ReadPlain(const FieldSource& source, double& value)
{
    value = ParseNumber<double>(source, source.Text());
}

void ReadPlain(const FieldSource& source, std::string& value)
{
    value = source.Text();
}

void ReadPlain(const FieldSource& source, Vec2& value)
{
    // Left unset, because ReadNumbers either fills the whole array or throws. The array's size is
    // also the count it asks for.
    float numbers[2];
    source.ReadNumbers(numbers);
    value = {numbers[0], numbers[1]};
}

void ReadPlain(const FieldSource& source, Vec3& value)
{
    float numbers[3];
    source.ReadNumbers(numbers);
    value = {numbers[0], numbers[1], numbers[2]};
}

void ReadPlain(const FieldSource& source, Vec4& value)
{
    float numbers[4];
    source.ReadNumbers(numbers);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadPlain(const FieldSource& source, Color& value)
{
    // Goes through the virtual AsColor, so that a source with its own colour names can resolve
    // them.
    value = source.AsColor();
}

int ReadEnum(const FieldSource& source, std::span<const EnumMember> members)
{
    if (const auto value = ParseEnum(members, source.Text()))
        return *value;
    std::string names;
    // Lists the valid names for the message, with a comma before all but the first.
    for (const EnumMember& member : members)
        names += (names.empty() ? "" : ", ") + member.Name;
    source.Fail(fmt::format("\"{}\" is not one of {}", source.Text(), names));
}

} // namespace Detail

} // namespace Quorvel::Host
