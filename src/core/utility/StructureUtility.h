#pragma once

#include "host/base/Geometry.h"

#include <cstdint>

namespace Quorvel::Core {

using Vec2Int = glm::ivec2;

/// A colour of four bytes.
struct Color32
{
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    bool operator==(const Color32&) const = default;
};

/// A rectangle of whole units. A negative size swaps its edges.
struct RectInt
{
    Vec2Int Position{0, 0};
    Vec2Int Size{0, 0};

    Vec2Int Min() const;
    Vec2Int Max() const;
};

/// What the vector types' own operators do not offer. Rounding sends halves to the even number.
namespace StructureUtility {

inline Vec2 SetX(Vec2 vector, float x)
{
    return {x, vector.y};
}
inline Vec2 SetY(Vec2 vector, float y)
{
    return {vector.x, y};
}
inline Vec3 SetX(Vec3 vector, float x)
{
    return {x, vector.y, vector.z};
}
inline Vec3 SetY(Vec3 vector, float y)
{
    return {vector.x, y, vector.z};
}
inline Vec3 SetZ(Vec3 vector, float z)
{
    return {vector.x, vector.y, z};
}
inline Vec2 GetXY(Vec3 vector)
{
    return {vector.x, vector.y};
}
inline Vec2 GetXZ(Vec3 vector)
{
    return {vector.x, vector.z};
}
inline Vec2 GetYZ(Vec3 vector)
{
    return {vector.y, vector.z};
}
inline Vec2 GetSwapped(Vec2 vector)
{
    return {vector.y, vector.x};
}
inline Vec2Int GetSwapped(Vec2Int vector)
{
    return {vector.y, vector.x};
}

/// Truncates.
Vec2Int ToVector2Int(Vec2 vector);
Vec2Int FloorToInt(Vec2 vector);
Vec2Int RoundToInt(Vec2 vector);
Vec2Int MultiplyRounded(Vec2Int vector, float multiplier);
Vec2Int MultiplyFloored(Vec2Int vector, float multiplier);

/// The unit vector at an angle.
Vec2 GetFromRadians(float angle);
Vec2 GetFromDegrees(float angle);
float GetDistanceSquared(Vec2 a, Vec2 b);
int GetDistanceSquared(Vec2Int a, Vec2Int b);

inline Color SetR(Color color, float r)
{
    return {r, color.G, color.B, color.A};
}
inline Color SetG(Color color, float g)
{
    return {color.R, g, color.B, color.A};
}
inline Color SetB(Color color, float b)
{
    return {color.R, color.G, b, color.A};
}
inline Color SetA(Color color, float a)
{
    return color.WithAlpha(a);
}
Color32 ToColor32(Color color);
/// Hue, saturation and value, each from 0 to 1.
Vec3 ToHSV(Color color);
Color HSVToColor(Vec3 hsv);

Vec2 ClosestPoint(const Rect& rect, Vec2 point);
Vec2Int ClosestPointWithBorder(const RectInt& rect, Vec2Int point, Vec2Int border);
Vec2Int ClosestPointWithBorder(const RectInt& rect, Vec2 point, Vec2 border);
bool IsZero(const RectInt& rect);
/// Rectangles that only touch do not overlap, and the upper edges are outside.
bool Overlaps(const RectInt& a, const RectInt& b);
bool Contains(const RectInt& rect, Vec2 point);

} // namespace StructureUtility
} // namespace Quorvel::Core
