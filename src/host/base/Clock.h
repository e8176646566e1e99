#pragma once

#include "host/base/Namespaces.h"

#include <cstdint>
#include <optional>

namespace Quorvel::Host {

/// Wall time, frame time and the time zone, all in seconds. Real until a test makes it virtual.
class Clock
{
public:
    /// Since the Unix epoch.
    static double UtcNow();
    /// Since the start. Never goes back, and runs on while the game is paused.
    static double Realtime();
    /// Local time minus UTC at the given instant.
    static int UtcOffsetAt(double unixTime);

    /// The sum of all frames' lengths, as of this frame's start.
    static double FrameTime();
    /// The length of the last frame; a long stall counts as `MaxDeltaTime`, so that animations do not jump.
    static float DeltaTime();
    static int64_t FrameCount();
    /// Called by the frame loop, first thing in each frame.
    static void BeginFrame();

    /// From now on time starts at the given instant and moves only by `frameLength` a frame, or by `Skip`.
    static void MakeVirtual(double unixTime, double frameLength = 1.0 / 30);
    static bool IsVirtual();
    /// Lets time pass without frames.
    static void Skip(double seconds);
    /// Sets the wall clock alone, as a player can.
    static void SetUtcNow(double unixTime);
    /// A fixed offset, or none for the system's zone. Virtual time defaults to UTC.
    static void SetUtcOffset(std::optional<int> seconds);

    static constexpr float MaxDeltaTime = 1.0f / 3;
};

} // namespace Quorvel::Host
