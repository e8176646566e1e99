/*
 * Converts and measures vectors, rectangles and colours through functions that keep no state.
 * Rounding and flooring work one axis at a time through the Host functions, and the scaled forms
 * are built on them. The border, overlap and containment queries take their edges from Min and
 * Max, so they also hold for a rectangle of negative size.
 */
#include "core/utility/StructureUtility.h"

#include "host/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Core {

// With Position.x 5 and Size.x -3 the far edge lies at 2, so Min gives 2 and Max gives 5.
Vec2Int RectInt::Min() const
{
    return glm::min(Position, Position + Size);
}

Vec2Int RectInt::Max() const
{
    return glm::max(Position, Position + Size);
}

namespace StructureUtility {
namespace {

/// Unlike std::clamp, this allows a lower bound above the upper one: a wide border makes such bounds.
template <class TVector>
TVector Clamped(TVector point, TVector lower, TVector upper)
{
    // The lower bound is tested first. With the bounds crossed at lower 8 and upper 2, a point at
    // 5 gives 8 and a point at 9 gives 2.
    const auto axis = [&](int i) { return point[i] < lower[i] ? lower[i] : std::min(point[i], upper[i]); };
    return {axis(0), axis(1)};
}

} // namespace

Vec2Int ToVector2Int(Vec2 vector)
{
    return {ToInt(vector.x), ToInt(vector.y)};
}

Vec2Int FloorToInt(Vec2 vector)
{
    return {Host::FloorToInt(vector.x), Host::FloorToInt(vector.y)};
}

Vec2Int RoundToInt(Vec2 vector)
{
    return {Host::RoundToInt(vector.x), Host::RoundToInt(vector.y)};
}

Vec2Int MultiplyRounded(Vec2Int vector, float multiplier)
{
    return RoundToInt(Vec2(vector) * multiplier);
}

Vec2Int MultiplyFloored(Vec2Int vector, float multiplier)
{
    return FloorToInt(Vec2(vector) * multiplier);
}

Vec2 GetFromRadians(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

Vec2 GetFromDegrees(float angle)
{
    constexpr float RadiansPerDegree = 0.017453292F;
    return GetFromRadians(angle * RadiansPerDegree);
}

float GetDistanceSquared(Vec2 a, Vec2 b)
{
    return glm::dot(a - b, a - b);
}

int GetDistanceSquared(Vec2Int a, Vec2Int b)
{
    // Unsigned, so that an overflow wraps.
    const glm::uvec2 difference = glm::uvec2(a) - glm::uvec2(b);
    // A negative difference still squares correctly: 3 - 5 wraps to 2^32 - 2, whose square wraps
    // back to 4.
    return static_cast<int>(difference.x * difference.x + difference.y * difference.y);
}

Color32 ToColor32(Color color)
{
    // Clamping comes first, so that a channel beyond 1 cannot wrap in the byte. A channel of 0.5
    // gives 127.5 and rounds to 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Host::RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Vec3 ToHSV(Color color)
{
    const auto [lowest, value] = std::minmax({color.R, color.G, color.B});
    const float chroma = value - lowest;
    // Greys leave here, before the divisions by chroma and value could divide by zero.
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};
    float sector = 4 + (color.R - color.G) / chroma;
    if (value == color.R)
        sector = (color.G - color.B) / chroma;
    else if (value == color.G)
        sector = 2 + (color.B - color.R) / chroma;
    // A red with more blue than green has a negative sector, which fract wraps round: (1, 0, 0.5)
    // gives -0.5 / 6 and so a hue of about 0.917.
    return {glm::fract(sector / 6), chroma / value, value};
}

Color HSVToColor(Vec3 hsv)
{
    // Each channel runs the same curve from another offset. For hue 0 at full saturation and
    // value, offset 5 gives 1 while 3 and 1 give 0, which is red.
    const auto channel = [hsv](float offset) {
        const float sector = glm::mod(offset + hsv.x * 6, 6.0F);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec2 ClosestPoint(const Rect& rect, Vec2 point)
{
    return Clamped(point, rect.Min, rect.Max);
}

Vec2Int ClosestPointWithBorder(const RectInt& rect, Vec2Int point, Vec2Int border)
{
    return Clamped(point, rect.Min() + border, rect.Max() - border);
}

Vec2Int ClosestPointWithBorder(const RectInt& rect, Vec2 point, Vec2 border)
{
    return RoundToInt(Clamped(point, Vec2(rect.Min()) + border, Vec2(rect.Max()) - border));
}

bool IsZero(const RectInt& rect)
{
    return rect.Position == Vec2Int(0) && rect.Size == Vec2Int(0);
}

bool Overlaps(const RectInt& a, const RectInt& b)
{
    // A rectangle of zero size that lies strictly inside another still counts as overlapping it.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

bool Contains(const RectInt& rect, Vec2 point)
{
    return Rect{rect.Min(), rect.Max()}.Contains(point);
}

} // namespace StructureUtility
} // namespace Quorvel::Core
