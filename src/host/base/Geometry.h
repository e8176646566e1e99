#pragma once

#include "host/base/Namespaces.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// An upright rectangle between two corners.
struct Rect
{
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    static Rect FromSize(Vec2 min, Vec2 size);

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const;
    Vec2 Center() const;
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    Rect Expanded(float margin) const;

    bool operator==(const Rect& other) const;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine
{
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    /// Scales, then turns anticlockwise (with y up), then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Point(Vec2 point) const;
    Vec2 Direction(Vec2 direction) const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; its result maps everything to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;

    bool operator==(const Affine& other) const;
};

/// Channels from 0 to 1, not premultiplied.
struct Color
{
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);

    /// "RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }

    bool operator==(const Color&) const = default;
};

} // namespace Quorvel::Host
