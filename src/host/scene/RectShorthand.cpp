/*
 * Turns a rect attribute's text into a Placement. ParseRect takes the first word as the kind,
 * parses the rest as numbers and picks a helper: Stretched for a fill or span, Band for a strip
 * along one edge, Box for a fixed size at an anchor. Band starts from Stretched and then replaces
 * one axis. The y axis points up, so bottom is the low end and top the high end.
 */
#include "host/scene/RectShorthand.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

struct Margins
{
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};

// Goes clockwise from the top, as CSS does. Two numbers are vertical, then horizontal: 8 16 gives
// top and bottom 8, right and left 16. No numbers mean no margins, and three are refused.
Margins ReadMargins(std::span<const float> numbers)
{
    switch (numbers.size()) {
    case 0:
        return {};
    case 1:
        return {numbers[0], numbers[0], numbers[0], numbers[0]};
    case 2:
        return {numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4:
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    default:
        throw std::invalid_argument("margins are one, two or four numbers");
    }
}

// Top 10, right 20, bottom 30 and left 40 give position (10, 10) and size delta (-60, -40).
Placement Stretched(Vec2 anchorMin, Vec2 anchorMax, Margins margins)
{
    return {.AnchorMin = anchorMin,
            .AnchorMax = anchorMax,
            .AnchoredPosition = {(margins.Left - margins.Right) / 2, (margins.Bottom - margins.Top) / 2},
            .SizeDelta = {-margins.Left - margins.Right, -margins.Top - margins.Bottom}};
}

// The edge is 0 for the low end of the axis and 1 for the high end.
Placement Band(int axis, float edge, std::span<const float> numbers)
{
    if (numbers.empty())
        throw std::invalid_argument("a band needs its thickness");
    const Margins margins = ReadMargins(numbers.subspan(1));
    const Vec2 low{margins.Left, margins.Bottom};
    const Vec2 high{margins.Right, margins.Top};
    Placement band = Stretched({0, 0}, {1, 1}, margins);
    // From here on only the band's own axis is replaced; the other keeps its stretch and margins.
    // "left 200 8" ends with size delta (200, -16) and position (8, 0).
    band.AnchorMin[axis] = band.AnchorMax[axis] = band.Pivot[axis] = edge;
    band.SizeDelta[axis] = numbers[0];
    band.AnchoredPosition[axis] = edge == 0 ? low[axis] : -high[axis];
    return band;
}

Placement Box(Vec2 anchor, std::span<const float> numbers)
{
    if (numbers.size() != 2 && numbers.size() != 4)
        throw std::invalid_argument("a box takes W H, or W H X Y");
    Vec2 position{0, 0};
    // At a right or top anchor the offsets are negated, so positive numbers point inwards:
    // "top-right 96 96 24 24" gives position (-24, -24).
    if (numbers.size() == 4)
        position = {anchor.x == 1 ? -numbers[2] : numbers[2], anchor.y == 1 ? -numbers[3] : numbers[3]};
    return {anchor, anchor, anchor, position, {numbers[0], numbers[1]}};
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text)
{
    constexpr std::string_view separators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        // After a last word that reaches the end of the text, end is npos; this search then
        // returns npos too and the loop stops.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<float> ParseNumbers(std::string_view text)
{
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops quietly at the first character it can't use and accepts "inf" and
        // "nan", so "12px" and "inf" are caught by the two later checks.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
            throw std::invalid_argument(fmt::format("'{}' is not a number", word));
        numbers.push_back(number);
    }
    return numbers;
}

Placement ParseRect(std::string_view text)
{
    static const std::map<std::string_view, Vec2> boxAnchors{
        {"top-left", {0, 1}},       {"top-center", {0.5f, 1}},    {"top-right", {1, 1}},
        {"center-left", {0, 0.5f}}, {"center", {0.5f, 0.5f}},     {"center-right", {1, 0.5f}},
        {"bottom-left", {0, 0}},    {"bottom-center", {0.5f, 0}}, {"bottom-right", {1, 0}}};

    const std::string_view kind = text.substr(0, text.find(' '));
    const std::vector<float> numbers = ParseNumbers(text.substr(kind.size()));
    if (kind == "fill")
        return Stretched({0, 0}, {1, 1}, ReadMargins(numbers));
    if (kind == "left" || kind == "right")
        return Band(0, kind == "right" ? 1.0f : 0.0f, numbers);
    if (kind == "bottom" || kind == "top")
        return Band(1, kind == "top" ? 1.0f : 0.0f, numbers);
    if (kind == "span") {
        // The first four numbers are the anchors; what follows them is read as margins and may be
        // absent.
        if (numbers.size() < 4)
            throw std::invalid_argument("span takes X0 Y0 X1 Y1");
        return Stretched({numbers[0], numbers[1]}, {numbers[2], numbers[3]},
                         ReadMargins(std::span(numbers).subspan(4)));
    }
    if (const auto box = boxAnchors.find(kind); box != boxAnchors.end())
        return Box(box->second, numbers);
    throw std::invalid_argument(fmt::format("'{}' is no kind of rect", kind));
}

} // namespace Quorvel::Host
