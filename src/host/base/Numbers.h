#pragma once

#include "host/base/Namespaces.h"

#include <cstdint>

namespace Quorvel::Host {

/// Drops the fraction. Values out of range saturate and NaN gives 0, where a cast would be undefined.
int ToInt(double value);
int64_t ToInt64(double value);

/// To the nearest whole number, halves to the even one.
double RoundHalfEven(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

int SaturatingAdd(int a, int b);
/// The remainder that is never negative, for a positive divisor.
int Modulo(int value, int divisor);

/// NaN gives 0.
float Clamp01(float value);
/// `t` is held between 0 and 1.
float Lerp(float from, float to, float t);
/// Where the value lies between the two ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Equal but for rounding errors.
bool Approximately(float a, float b);

} // namespace Quorvel::Host
