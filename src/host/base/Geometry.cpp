/*
 * Implements the plane geometry and colour helpers on top of glm's componentwise operations.
 * Rectangles are half-open, so ones that merely share an edge do not overlap. A transform holds
 * the images of its axes as columns, and composing, inverting and bounding all reduce to applying
 * Point and Direction to those columns. Colours go between text and float channels through one
 * 32-bit word, red in the highest byte.
 */
#include "host/base/Geometry.h"

#include "host/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Quorvel::Host {

Rect Rect::FromSize(Vec2 min, Vec2 size)
{
    return {min, min + size};
}

Vec2 Rect::Size() const
{
    return {Width(), Height()};
}

Vec2 Rect::Center() const
{
    return {(Min.x + Max.x) / 2, (Min.y + Max.y) / 2};
}

bool Rect::Contains(Vec2 point) const
{
    return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
}

bool Rect::Overlaps(const Rect& other) const
{
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    // Disjoint rectangles give an empty result, not an inverted one: for spans 0 to 2 and 5 to 7,
    // min is 5 and the upper edge is raised from 2 to 5.
    const Vec2 min = glm::max(Min, other.Min);
    return {min, glm::max(min, glm::min(Max, other.Max))};
}

Rect Rect::Union(const Rect& other) const
{
    // An empty rectangle still counts by its corners, so a default one pulls the union to the
    // origin.
    return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

Rect Rect::Expanded(float margin) const
{
    // A negative margin shrinks; past half the size the corners cross, which IsEmpty reports as
    // empty.
    return {Min - margin, Max + margin};
}

bool Rect::operator==(const Rect& other) const = default;

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Vec2 Affine::Point(Vec2 point) const
{
    return {X.x * point.x + Y.x * point.y + Origin.x, X.y * point.x + Y.y * point.y + Origin.y};
}

Vec2 Affine::Direction(Vec2 direction) const
{
    return {X.x * direction.x + Y.x * direction.y, X.y * direction.x + Y.y * direction.y};
}

Rect Affine::Bounds(const Rect& rect) const
{
    // The centre maps to the centre of the bounds, and absolute values add up how far both sides
    // reach along each axis. A 4 by 2 rectangle turned by 90 degrees gets a half width of 1 and a
    // half height of 2.
    const Vec2 centre = Point(rect.Center());
    const float halfWidth = (std::abs(X.x * rect.Width()) + std::abs(Y.x * rect.Height())) / 2;
    const float halfHeight = (std::abs(X.y * rect.Width()) + std::abs(Y.y * rect.Height())) / 2;
    return {{centre.x - halfWidth, centre.y - halfHeight}, {centre.x + halfWidth, centre.y + halfHeight}};
}

Affine Affine::Inverse() const
{
    const float determinant = X.x * Y.y - Y.x * X.y;
    // Besides zero this turns away subnormal, infinite and NaN determinants, which would give
    // unusable quotients.
    if (!std::isnormal(determinant))
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{{Y.y / determinant, -X.y / determinant}, {-Y.x / determinant, X.x / determinant}};
    // Origin is still zero here and Direction ignores it; the negated image makes the old origin
    // map back to zero.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const
{
    return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
}

bool Affine::operator==(const Affine& other) const = default;

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "12G456" fails here. Eight
    // digits just fill the 32 bits and cannot overflow.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Six digits mean opaque: FF8000 becomes FF8000FF.
    if (text.size() == 6)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Lerp(Color from, Color to, float t)
{
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

std::string Color::ToHex() const
{
    // Clamping first keeps each channel at two digits; 0.5 gives 127.5, which rounds to 128, or
    // 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

} // namespace Quorvel::Host
