/*
 * Declares a base that blends by screen shape and three subclasses that apply the blend to
 * anchors, position or size. Creation and Reset both lead to the subclass's
 * CalculateAndAdjustPosition, which gets its new values from Adjusted.
 */
#pragma once

#include "host/base/Enum.h"
#include "host/scene/Node.h"

namespace Quorvel::Game {

// Relative adds the blend to what the node already has, so each further Reset adds it again.
// Absolute replaces the value, so a repeat on an unchanged screen gives the same result.
enum class AdjustmentType
{
    Relative,
    Absolute
};
QUORVEL_ENUM(AdjustmentType, Relative, Absolute)

/// At creation, blends part of its node's placement between values given for a 4:3 and for a 16:9 screen.
class AspectRatioAdjuster : public Component
{
public:
    static void Describe(Type<AspectRatioAdjuster>& type);

    // Both are the longer side over the shorter one, to be compared with a height divided by a
    // width.
    static constexpr float ASPECT_4_3 = 1.333333f;
    static constexpr float ASPECT_16_9 = 1.777778f;
    static float PortraitAspectRatio();

    /// Adjusts again, from where the node is now.
    void Reset() { CalculateAndAdjustPosition(); }

protected:
    virtual void CalculateAndAdjustPosition() = 0;
    Vec2 Adjusted(Vec2 current, Vec2 at4By3, Vec2 at16By9) const;

private:
    void OnCreate() override { Reset(); }

    AdjustmentType _positionAdjustmentType = AdjustmentType::Relative;
};

class AspectRatioAnchorAdjuster final : public AspectRatioAdjuster
{
public:
    static void Describe(Type<AspectRatioAnchorAdjuster>& type);

private:
    void CalculateAndAdjustPosition() override;

    // In the default relative mode, values left at zero leave the anchors as they are; in absolute
    // mode they would put both anchors at (0, 0).
    Vec2 _anchorMinAt4By3AspectRatio{0, 0};
    Vec2 _anchorMaxAt4By3AspectRatio{0, 0};
    Vec2 _anchorMinAt16by9AspectRatio{0, 0};
    Vec2 _anchorMaxAt16by9AspectRatio{0, 0};
};

class AspectRatioPositionAdjuster final : public AspectRatioAdjuster
{
public:
    static void Describe(Type<AspectRatioPositionAdjuster>& type);

private:
    void CalculateAndAdjustPosition() override;

    Vec2 _positionAt4By3AspectRatio{0, 0};
    Vec2 _positionAt16by9AspectRatio{0, 0};
};

class AspectRatioSizeDeltaAdjuster final : public AspectRatioAdjuster
{
public:
    static void Describe(Type<AspectRatioSizeDeltaAdjuster>& type);

private:
    void CalculateAndAdjustPosition() override;

    Vec2 _sizeDeltaAt4By3AspectRatio{0, 0};
    Vec2 _sizeDeltaAt16By9AspectRatio{0, 0};
};

} // namespace Quorvel::Game
