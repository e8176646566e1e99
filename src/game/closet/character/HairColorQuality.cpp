/*
 * Dyes a hairstyle by turning the chosen settings into a material and giving it to the sprites
 * below the node. SetVariant and OnCreate both go through RefreshShader, which picks the settings
 * by index, and Apply samples their curve into a table for the material.
 */
#include "game/closet/character/HairColorQuality.h"

#include "core/log/GameLog.h"
#include "host/base/Type.h"
#include "host/draw/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Game {

namespace {
constexpr size_t MaxSample = 127;
}

void HairColorSettings::Describe(Type<HairColorSettings>& type)
{
    type.Field("hue", &HairColorSettings::Hue)
        .Field("saturation", &HairColorSettings::Saturation)
        .Field("value", &HairColorSettings::Value)
        .Field("colorCurve", &HairColorSettings::ColorCurve);
}

float HairColorSettings::Evaluate(float grey) const
{
    if (ColorCurve.empty())
        return grey;
    // Finds the first point to the right of the grey. With (0, 0), (0.5, 0.8) and (1, 1), a grey
    // of 0.25 lies halfway to the second point and gives 0.4. Greys outside the curve take the y
    // of the nearest end.
    const auto next = std::ranges::find_if(ColorCurve, [grey](Vec2 point) { return point.x > grey; });
    if (next == ColorCurve.begin())
        return next->y;
    const Vec2 last = *std::prev(next);
    // The divisor is above zero, because last.x is at most grey and next->x is greater.
    return next == ColorCurve.end() ? last.y : std::lerp(last.y, next->y, (grey - last.x) / (next->x - last.x));
}

void HairColorQualitySettings::Describe(Type<HairColorQualitySettings>& type)
{
    type.Base<Component>().Field("variants", &HairColorQualitySettings::Variants);
}

void HairColorQuality::Describe(Type<HairColorQuality>& type)
{
    type.Base<ClothesQuality>()
        .Field("settings", &HairColorQuality::_settings)
        .Field("currentVariant", &HairColorQuality::_currentVariant);
}

void HairColorQuality::SetVariant(int variant)
{
    _currentVariant = variant;
    RefreshShader();
}

void HairColorQuality::RefreshShader()
{
    if (!_settings)
        return;
    if (_currentVariant >= 0 && _currentVariant < std::ssize(_settings->Variants))
        return Apply(_settings->Variants[static_cast<size_t>(_currentVariant)]);
    GameLog::WarningFormat("HairColorModifier.RefreshShader: Variant {0} does not exist!", _currentVariant);
    // An index below zero or past the end falls back to the default settings, which replace the
    // previous dye.
    Apply({});
}

void HairColorQuality::Apply(const HairColorSettings& settings)
{
    std::array<float, MaxSample + 1> colorMap{};
    // Both ends are included: the 128 samples run from 0/127 = 0 to 127/127 = 1.
    for (size_t i = 0; i <= MaxSample; ++i)
        colorMap[i] = settings.Evaluate(static_cast<float>(i) / MaxSample);

    const auto dye = std::make_shared<Material>();
    dye->SetFloatArray(Material::ColorMapProperty, colorMap);
    dye->SetVector(Material::HsvProperty, {settings.Hue, settings.Saturation, settings.Value, 0});
    // Inactive sprites are included, so that parts switched on later are dyed too.
    for (SpriteRenderer* sprite : GetNode().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->SetMaterial(dye);
}

} // namespace Quorvel::Game
