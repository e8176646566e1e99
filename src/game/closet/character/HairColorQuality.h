#pragma once

#include "game/closet/character/ClothesComponent.h"

namespace Quorvel::Game {

/// One dye. As constructed it leaves the hair as it was drawn.
struct HairColorSettings
{
    static void Describe(Type<HairColorSettings>& type);

    /// What a grey from 0 to 1 becomes before it is dyed.
    float Evaluate(float grey) const;

    float Hue = 0;
    float Saturation = 1;
    float Value = 1;
    /// Points from left to right, joined by straight lines. None is the line from (0, 0) to (1, 1).
    std::vector<Vec2> ColorCurve;
};

/// The dyes, by the asset index of their hair colour.
class HairColorQualitySettings final : public Component
{
public:
    static void Describe(Type<HairColorQualitySettings>& type);

    std::vector<HairColorSettings> Variants;
};

/// Dyes every sprite of a hairstyle.
class HairColorQuality final : public ClothesQuality
{
public:
    static void Describe(Type<HairColorQuality>& type);

    void SetVariant(int variant);

private:
    void OnCreate() override { RefreshShader(); }
    void RefreshShader();
    void Apply(const HairColorSettings& settings);

    int _currentVariant = 0;
    Handle<HairColorQualitySettings> _settings;
};

} // namespace Quorvel::Game
