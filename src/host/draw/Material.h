#pragma once

#include "host/draw/Bitmap.h"

#include <array>
#include <string_view>

namespace Quorvel::Host {

/// Dyes art drawn in greys. Each grey goes through the colour map; mid grey then becomes the dye's colour, darker greys
/// fall from it to black and lighter ones rise to white. Until a property is set it changes nothing.
class Material
{
public:
    /// Evenly spaced samples of a curve from black to white.
    static constexpr std::string_view ColorMapProperty = "_ColorMap";
    /// Hue, saturation and value, each from 0 to 1. (0, 1, 1) is no dye.
    static constexpr std::string_view HsvProperty = "_HSV";

    /// Both throw on a property it does not have.
    void SetFloatArray(std::string_view property, std::span<const float> values);
    void SetVector(std::string_view property, const std::array<float, 4>& value);

    /// Cached.
    std::shared_ptr<const Raster> Apply(std::shared_ptr<const Raster> source) const;

    bool operator==(const Material&) const = default;

private:
    static constexpr std::array<float, 3> Undyed{0, 1, 1};

    float Mapped(float grey) const;
    std::shared_ptr<const Raster> Dye(const Raster& source) const;

    std::vector<float> _colorMap;
    std::array<float, 3> _hsv = Undyed;
};

} // namespace Quorvel::Host
