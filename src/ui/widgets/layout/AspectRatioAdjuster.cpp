/*
 * Sets a node's anchors, position or size according to how tall the screen is for its width. Each
 * adjuster reads the node's current value, passes it through Adjusted together with its two
 * reference values, and writes the result back. The references are blended by aspect ratio, and
 * the mode decides whether the blend replaces the current value or is added to it.
 */
#include "ui/widgets/layout/AspectRatioAdjuster.h"

#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"

namespace Quorvel::Game {

void AspectRatioAdjuster::Describe(Type<AspectRatioAdjuster>& type)
{
    // The three derived types name this one as their base, which is how they share the
    // "adjustment" field.
    type.Base<Component>().Field("adjustment", &AspectRatioAdjuster::_positionAdjustmentType);
}

float AspectRatioAdjuster::PortraitAspectRatio()
{
    return Screen::Height / Screen::Width;
}

Vec2 AspectRatioAdjuster::Adjusted(Vec2 current, Vec2 at4By3, Vec2 at16By9) const
{
    // A ratio of about 1.5556 lies halfway between the two constants, so references of (0, 10) and
    // (0, 30) blend to (0, 20).
    const Vec2 blend = at4By3 + (at16By9 - at4By3) * InverseLerp(ASPECT_4_3, ASPECT_16_9, PortraitAspectRatio());
    // With that blend and a current value of (5, 5), Absolute gives (0, 20) and Relative gives (5,
    // 25). A second relative run starts from the new value and gives (5, 45).
    return _positionAdjustmentType == AdjustmentType::Absolute ? blend : current + blend;
}

void AspectRatioAnchorAdjuster::Describe(Type<AspectRatioAnchorAdjuster>& type)
{
    type.Base<AspectRatioAdjuster>()
        .Field("minAt4By3", &AspectRatioAnchorAdjuster::_anchorMinAt4By3AspectRatio)
        .Field("maxAt4By3", &AspectRatioAnchorAdjuster::_anchorMaxAt4By3AspectRatio)
        .Field("minAt16By9", &AspectRatioAnchorAdjuster::_anchorMinAt16by9AspectRatio)
        .Field("maxAt16By9", &AspectRatioAnchorAdjuster::_anchorMaxAt16by9AspectRatio);
}

void AspectRatioAnchorAdjuster::CalculateAndAdjustPosition()
{
    Node& node = GetNode();
    node.SetAnchorMin(Adjusted(node.AnchorMin(), _anchorMinAt4By3AspectRatio, _anchorMinAt16by9AspectRatio));
    node.SetAnchorMax(Adjusted(node.AnchorMax(), _anchorMaxAt4By3AspectRatio, _anchorMaxAt16by9AspectRatio));
}

void AspectRatioPositionAdjuster::Describe(Type<AspectRatioPositionAdjuster>& type)
{
    type.Base<AspectRatioAdjuster>()
        .Field("at4By3", &AspectRatioPositionAdjuster::_positionAt4By3AspectRatio)
        .Field("at16By9", &AspectRatioPositionAdjuster::_positionAt16by9AspectRatio);
}

void AspectRatioPositionAdjuster::CalculateAndAdjustPosition()
{
    Node& node = GetNode();
    node.SetAnchoredPosition(
        Adjusted(node.AnchoredPosition(), _positionAt4By3AspectRatio, _positionAt16by9AspectRatio));
}

void AspectRatioSizeDeltaAdjuster::Describe(Type<AspectRatioSizeDeltaAdjuster>& type)
{
    type.Base<AspectRatioAdjuster>()
        .Field("at4By3", &AspectRatioSizeDeltaAdjuster::_sizeDeltaAt4By3AspectRatio)
        .Field("at16By9", &AspectRatioSizeDeltaAdjuster::_sizeDeltaAt16By9AspectRatio);
}

void AspectRatioSizeDeltaAdjuster::CalculateAndAdjustPosition()
{
    Node& node = GetNode();
    node.SetSizeDelta(Adjusted(node.SizeDelta(), _sizeDeltaAt4By3AspectRatio, _sizeDeltaAt16By9AspectRatio));
}

} // namespace Quorvel::Game
