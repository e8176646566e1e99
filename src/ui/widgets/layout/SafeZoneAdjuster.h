#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/base/Enum.h"
#include "host/base/Signal.h"

namespace Quorvel::Host {
class Canvas;
}

namespace Quorvel::Game {

enum class SafeZoneResponse
{
    AdjustAnchors,
    StretchHeight,
    ShiftVerticalPosition
};
QUORVEL_ENUM(SafeZoneResponse, AdjustAnchors, StretchHeight, ShiftVerticalPosition)

/// Keeps its node clear of notches and system bars. It adjusts once in its life.
class SafeZoneAdjuster final : public QuorBehaviour
{
public:
    static void Describe(Type<SafeZoneAdjuster>& type);

    /// Raised by one that is created without a canvas, to be given one.
    static Signal<SafeZoneAdjuster&>& OnLoaded();

    /// Without a canvas it changes nothing, and counts as applied all the same.
    void Apply();
    void InitializeAndApply(Canvas* canvas) { InitializeWithCanvas(canvas).Apply(); }
    SafeZoneAdjuster& InitializeWithCanvas(Canvas* canvas);
    SafeZoneAdjuster& InitializeWithCanvasGetter(Delegate<Canvas*()> getter);

private:
    void OnCreate() override;
    void AdjustToSafeZone(float screenHeight);

    Delegate<Canvas*()> _canvasGetter;
    Handle<Canvas> _rootCanvas;
    SafeZoneResponse _response = SafeZoneResponse::AdjustAnchors;
    bool _adjustBottom = true;
    bool _adjustTop = true;
    bool _applied = false;
};

} // namespace Quorvel::Game
