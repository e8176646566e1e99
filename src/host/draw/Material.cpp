/*
 * Recolours a raster through a table of 256 entries, one for each grey, built from the colour map
 * and the dye. The setters check the property's name before they change anything, then ask for a
 * redraw. Apply looks the result up by source and settings, and Dye makes it where the cache has
 * none.
 */
#include "host/draw/Material.h"

#include "host/draw/RasterCache.h"
#include "host/scene/Engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

void Expect(std::string_view property, std::string_view expected)
{
    if (property != expected)
        throw std::invalid_argument("A material has no such property: " + std::string(property));
}

// Only the fraction of the hue counts, so 1.25 is the same as 0.25. Hue 0 at full saturation and
// value gives sectors 5, 3 and 1, hence (1, 0, 0).
std::array<float, 3> ToRgb(const std::array<float, 3>& hsv)
{
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + (hsv[0] - std::floor(hsv[0])) * 6, 6.0f);
        return hsv[2] * (1 - hsv[1] * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace

void Material::SetFloatArray(std::string_view property, std::span<const float> values)
{
    Expect(property, ColorMapProperty);
    _colorMap.assign(values.begin(), values.end());
    Engine::RequestRedraw();
}

void Material::SetVector(std::string_view property, const std::array<float, 4>& value)
{
    Expect(property, HsvProperty);
    _hsv = {value[0], value[1], value[2]};
    Engine::RequestRedraw();
}

std::shared_ptr<const Raster> Material::Apply(std::shared_ptr<const Raster> source) const
{
    // An unset material hands back the source itself, with its Id, and takes no room in the cache.
    if (*this == Material{})
        return source;
    // The curve goes into the key as a hash of its floats' bytes, split into two halves, and the
    // dye as its exact bits.
    const std::uint64_t curve = std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(_colorMap.data()), _colorMap.size() * sizeof(float)});
    const auto bits = std::bit_cast<std::array<std::uint32_t, 3>>(_hsv);
    const RasterCache::Key key{
        source->Id,
        {bits[0], bits[1], bits[2], static_cast<std::uint32_t>(curve), static_cast<std::uint32_t>(curve >> 32)}};
    return RasterCache::Shared().Get(key, [&] { return Dye(*source); });
}

float Material::Mapped(float grey) const
{
    // Fewer than two samples make no curve, and the size minus 2 below would wrap around.
    if (_colorMap.size() < 2)
        return grey;
    // With 5 samples, grey 0.6 lies at 2.4: 0.4 of the way from sample 2 to 3. Grey 1 is held to
    // the last pair and reaches its end.
    const float position = grey * static_cast<float>(_colorMap.size() - 1);
    const std::size_t below = std::min(static_cast<std::size_t>(position), _colorMap.size() - 2);
    return std::lerp(_colorMap[below], _colorMap[below + 1], position - static_cast<float>(below));
}

std::shared_ptr<const Raster> Material::Dye(const Raster& source) const
{
    // As a colour, (0, 1, 1) would be pure red. Mid grey in its place makes both halves of the
    // ramp return the shade unchanged, so the colour map works alone.
    const std::array<float, 3> dye = _hsv == Undyed ? std::array{0.5f, 0.5f, 0.5f} : ToRgb(_hsv);
    std::array<std::array<std::uint32_t, 3>, 256> palette{};
    for (std::size_t grey = 0; grey < palette.size(); ++grey) {
        const float shade = Mapped(static_cast<float>(grey) / 255);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const float value = shade < 0.5f ? dye[channel] * 2 * shade : std::lerp(dye[channel], 1.0f, 2 * shade - 1);
            palette[grey][channel] = static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }

    // The copy keeps its size, place and opaque flags, which stay true because alpha is not
    // changed. Grey is read from green alone: 64 under alpha 128 looks up entry 127.
    auto raster = std::make_shared<Raster>(source);
    raster->Id = NewPictureId();
    for (std::uint32_t& pixel : raster->Ink.Pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0)
            continue;
        // Edge pixels are premultiplied; taken as they are they would be dyed too dark.
        const auto& [red, green, blue] = palette[std::min((pixel >> 8 & 255) * 255 / alpha, 255u)];
        // Rounded down, where the compositor rounds to the nearest: the dyed pictures have always been made so, and the
        // nearest would move their edges a level.
        pixel = alpha << 24 | red * alpha / 255 << 16 | green * alpha / 255 << 8 | blue * alpha / 255;
    }
    return raster;
}

} // namespace Quorvel::Host
