// Any text must load into the game state or throw, and the state must then write a save that reads back the same,
// with nothing in it that reads as damaged.

#include "app/GameState.h"
#include "app/RegisterTypes.h"
#include "core/codec/JSONDecoder.h"
#include "host/RegisterTypes.h"
#include "host/base/Log.h"

#include <cstdlib>

using namespace Quorvel::Game;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetPrintThreshold(Log::Channel::Fault);
    RegisterTypes();
    RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameState state;
    try {
        JSONDecoder(text).Get(GameState::RootKey, state);
    } catch (const std::exception&) {
        // The loader keeps such a save aside.
        return 0;
    }
    const std::string written = state.ToString();
    GameState again;
    JSONDecoder decoder(written);
    decoder.Get(GameState::RootKey, again);
    if (!decoder.Damaged().empty() || again.ToString() != written)
        std::abort();
    return 0;
}
