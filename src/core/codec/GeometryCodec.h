#pragma once

// Lets the codec write and read vectors, colours, rectangles and integer ranges.

#include "core/codec/Codec.h"
#include "core/json/JSONTemplates.h"

namespace Quorvel::Core {

/// A form made of two converters of JSONTemplates.
template <class T, auto From, auto To, class TNode = JSONObjectNode>
struct TemplateForm
{
    static JSONNodePtr Write(const T& value) { return From(value); }

    static bool Read(const IJSONNode* node, T& value)
    {
        const TNode* typed = NodeAs<TNode>(node);
        if (typed)
            value = To(*typed);
        return typed != nullptr;
    }
};

// clang-format off
template <> struct CustomForm<Vec2> : TemplateForm<Vec2, JSONTemplates::FromVector2, JSONTemplates::ToVector2> {};
template <> struct CustomForm<Vec3> : TemplateForm<Vec3, JSONTemplates::FromVector3, JSONTemplates::ToVector3> {};
template <> struct CustomForm<Vec4> : TemplateForm<Vec4, JSONTemplates::FromVector4, JSONTemplates::ToVector4> {};
template <> struct CustomForm<Vec2Int>
    : TemplateForm<Vec2Int, JSONTemplates::FromVector2Int, JSONTemplates::ToVector2Int> {};
template <> struct CustomForm<Color> : TemplateForm<Color, JSONTemplates::FromColor, JSONTemplates::ToColor> {};
template <> struct CustomForm<Rect> : TemplateForm<Rect, JSONTemplates::FromRect, JSONTemplates::ToRect> {};
/// A range is only ever read.
template <> struct CustomForm<RangeInt> : TemplateForm<RangeInt, nullptr, JSONTemplates::ToRangeInt, JSONListNode> {};
// clang-format on

/// Besides the list of bytes, an object is read: under a key its channels run from 0 to 1, in a list from 0 to 255.
template <>
struct CustomForm<Color32>
{
    static JSONNodePtr Write(Color32 value) { return JSONTemplates::FromColor32(value); }

    static bool Read(const IJSONNode* node, Color32& value)
    {
        const auto* object = NodeAs<JSONObjectNode>(node);
        if (!object)
            return ReadElement(node, value);
        value = StructureUtility::ToColor32(JSONTemplates::ToColor(*object));
        return true;
    }

    static bool ReadElement(const IJSONNode* node, Color32& value)
    {
        if (const auto* object = NodeAs<JSONObjectNode>(node))
            value = JSONTemplates::ToColor32(*object);
        else if (const auto* list = NodeAs<JSONListNode>(node))
            value = JSONTemplates::ToColor32(*list);
        else
            return false;
        return true;
    }
};

} // namespace Quorvel::Core
