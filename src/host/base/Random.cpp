/*
 * Draws all game randomness from one 64-bit Mersenne Twister held as a global, so that seeding it
 * makes the sequence repeat. UniqueBits bypasses it and asks the system.
 */
#include "host/base/Random.h"

#include "host/base/Global.h"

#include <random>

namespace Quorvel::Host {

namespace {

struct Generator
{
    std::mt19937_64 Engine{Random::UniqueBits()};
};

} // namespace

void Random::Seed(uint64_t seed)
{
    Global<Generator>().Engine.seed(seed);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, because the distance between two ints can exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

float Random::Value()
{
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 1 - 2^-24, so
    // rounding cannot reach 1. NextDouble does the same with 53.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

double Random::NextDouble()
{
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

uint64_t Random::Bits()
{
    return Global<Generator>().Engine();
}

uint64_t Random::UniqueBits()
{
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

} // namespace Quorvel::Host
