#pragma once

#include "core/json/JSONNode.h"
#include "core/utility/MiscUtility.h"
#include "core/utility/StructureUtility.h"

/// The JSON forms of vectors, colours and rectangles. A component that is zero is left out, and one that is left out
/// reads as zero, a colour's alpha included. A quaternion has the form of a Vec4.
namespace Quorvel::Core::JSONTemplates {

JSONNodePtr FromVector2(Vec2 vector);
JSONNodePtr FromVector3(Vec3 vector);
JSONNodePtr FromVector4(Vec4 vector);
JSONNodePtr FromVector2Int(Vec2Int vector);
JSONNodePtr FromColor(Color color);
JSONNodePtr FromRect(const Rect& rect);
/// [r, g, b, a]
JSONNodePtr FromColor32(Color32 color);

Vec2 ToVector2(const JSONObjectNode& node);
Vec3 ToVector3(const JSONObjectNode& node);
Vec4 ToVector4(const JSONObjectNode& node);
Vec2Int ToVector2Int(const JSONObjectNode& node);
Color ToColor(const JSONObjectNode& node);
Rect ToRect(const JSONObjectNode& node);
Color32 ToColor32(const JSONObjectNode& node);
/// Channels beyond the list's end are 255. Throws FormatError for an element that is no number.
Color32 ToColor32(const JSONListNode& node);
/// From [start, end]. Throws for a shorter list.
RangeInt ToRangeInt(const JSONListNode& node);

} // namespace Quorvel::Core::JSONTemplates
