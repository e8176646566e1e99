/*
 * Converts small vector, colour and rectangle structures to JSON nodes and back. Most writers hand
 * their components to FromFloats, which leaves out the negligible ones, and the object readers
 * turn a missing key into zero, so the two sides fit together. Wider vectors are read by extending
 * the narrower ones, from ToVector2 up to ToVector4. Only Color32 is written as a list.
 */
#include "core/json/JSONTemplates.h"

#include "core/utility/Format.h"

#include <cmath>

namespace Quorvel::Core::JSONTemplates {
namespace {

// Anything within 0.00001 of zero is dropped, so 0.000005 reads back as 0. NaN fails the
// comparison and is dropped too.
JSONNodePtr FromFloats(std::initializer_list<std::pair<const char*, float>> components)
{
    constexpr float Negligible = 0.00001F;
    auto node = JSONObjectNode::Create();
    for (const auto& [key, value] : components)
        if (std::abs(value) > Negligible)
            node->Add(key, MakeNode<JSONFloatNode>(value));
    return node;
}

// Takes integer nodes as well as floating ones, so a hand-written 1 works as well as 1.0.
float FloatField(const JSONObjectNode& node, std::string_view key)
{
    const auto number = node.GetField<IJSONNumberNode>(key);
    return number ? number->ToFloat() : 0;
}

// Stricter than FloatField: a floating node counts as zero here, even if its value is whole.
int IntegerOrZero(const JSONNodePtr& node)
{
    const auto integer = NodeAs<JSONIntNode>(node);
    return integer ? integer->ToInt() : 0;
}

} // namespace

JSONNodePtr FromVector2(Vec2 vector)
{
    // The zeros used as padding are dropped again by FromFloats, so only x and y can appear.
    return FromVector4({vector, 0, 0});
}

JSONNodePtr FromVector3(Vec3 vector)
{
    return FromVector4({vector, 0});
}

JSONNodePtr FromVector4(Vec4 vector)
{
    return FromFloats({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}, {"w", vector.w}});
}

JSONNodePtr FromVector2Int(Vec2Int vector)
{
    auto node = JSONObjectNode::Create();
    for (const auto& [key, value] : {std::pair("x", vector.x), std::pair("y", vector.y)})
        if (value != 0)
            node->Add(key, MakeNode<JSONIntNode>(value));
    return node;
}

JSONNodePtr FromColor(Color color)
{
    return FromFloats({{"r", color.R}, {"g", color.G}, {"b", color.B}, {"a", color.A}});
}

JSONNodePtr FromRect(const Rect& rect)
{
    return FromFloats({{"x", rect.Min.x}, {"y", rect.Min.y}, {"width", rect.Width()}, {"height", rect.Height()}});
}

JSONNodePtr FromColor32(Color32 color)
{
    auto node = JSONListNode::Create();
    // Zeros are written too, because in a list the position alone tells the channel.
    for (const std::uint8_t channel : {color.R, color.G, color.B, color.A})
        node->Add(MakeNode<JSONIntNode>(channel));
    return node;
}

Vec2 ToVector2(const JSONObjectNode& node)
{
    return {FloatField(node, "x"), FloatField(node, "y")};
}

Vec3 ToVector3(const JSONObjectNode& node)
{
    return {ToVector2(node), FloatField(node, "z")};
}

Vec4 ToVector4(const JSONObjectNode& node)
{
    return {ToVector3(node), FloatField(node, "w")};
}

Vec2Int ToVector2Int(const JSONObjectNode& node)
{
    return {IntegerOrZero(node["x"]), IntegerOrZero(node["y"])};
}

Color ToColor(const JSONObjectNode& node)
{
    return {FloatField(node, "r"), FloatField(node, "g"), FloatField(node, "b"), FloatField(node, "a")};
}

Rect ToRect(const JSONObjectNode& node)
{
    return Rect::FromSize(ToVector2(node), {FloatField(node, "width"), FloatField(node, "height")});
}

Color32 ToColor32(const JSONObjectNode& node)
{
    const auto channel = [&](std::string_view key) {
        const auto number = node.GetField<IJSONNumberNode>(key);
        // The cast keeps the low eight bits, so 300 becomes 44. A missing channel is 0 here, alpha
        // included, whereas the list form fills in 255.
        return static_cast<std::uint8_t>(number ? number->ToInt() : 0);
    };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

Color32 ToColor32(const JSONListNode& node)
{
    const auto channel = [&](int index) -> std::uint8_t {
        if (index >= node.Count())
            return 255;
        if (const auto number = NodeAs<IJSONNumberNode>(node[index]))
            return static_cast<std::uint8_t>(number->ToInt());
        throw FormatError("A channel of a colour is not a number.");
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

RangeInt ToRangeInt(const JSONListNode& node)
{
    const int start = IntegerOrZero(node[0]);
    // The second member is the distance from start to end: [5, 12] gives 5 and 7. Subtracting in
    // 64 bits keeps far-apart ends from overflowing an int before the cast.
    return {start, static_cast<int>(std::int64_t{IntegerOrZero(node[1])} - start)};
}

} // namespace Quorvel::Core::JSONTemplates
