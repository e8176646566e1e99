/*
 * Converts and compares numbers with defined results at the edges. The int conversions apply their
 * rounding as doubles and then go through Truncate, which handles NaN and saturates. The
 * interpolation helpers share Clamp01.
 */
#include "host/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvel::Host {

namespace {

template <class Integer>
Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // Compared with >= because the largest int64_t becomes 2^63 as a double, one more than fits,
    // and casting that would be undefined.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

} // namespace

int ToInt(double value)
{
    return Truncate<int>(value);
}

int64_t ToInt64(double value)
{
    return Truncate<int64_t>(value);
}

double RoundHalfEven(double value)
{
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(double value)
{
    return ToInt(RoundHalfEven(value));
}

int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b)
{
    // A double holds the sum of two ints exactly, so saturation is the sole change.
    return ToInt(static_cast<double>(a) + b);
}

int Modulo(int value, int divisor)
{
    // The remainder takes the sign of the value: -1 by 5 leaves -1, which becomes 4.
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

float Clamp01(float value)
{
    // NaN fails this comparison and so gives 0.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b)
{
    // The tolerance is relative, so zero matches nothing but zero. The equality test covers that
    // case and equal infinities.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

} // namespace Quorvel::Host
