#pragma once

// What a fuzzer of the game's own readers needs before its first input: the classes by name, and quiet logs.

#include "app/RegisterTypes.h"
#include "host/RegisterTypes.h"
#include "host/base/Log.h"

inline void PrepareGameFuzzing()
{
    Quorvel::Host::Log::SetPrintThreshold(Quorvel::Host::Log::Channel::Fault);
    Quorvel::Host::RegisterTypes();
    Quorvel::Game::RegisterGameTypes();
}
