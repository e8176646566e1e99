#pragma once

#include "host/base/Namespaces.h"

#include <cstdint>

namespace Quorvel::Host {

/// The game's one random source. Seeded from the system until a test seeds it.
class Random
{
public:
    static void Seed(uint64_t seed);

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 up to, but not including, 1.
    static float Value();
    static double NextDouble();
    static uint64_t Bits();

    /// Bits that no seed repeats, for identifiers.
    static uint64_t UniqueBits();
};

} // namespace Quorvel::Host
