// Any text must load into the game state or throw, and the state must then write a save that reads back the same,
// but for the order of a map's entries, with nothing in it that reads as damaged.

#include "GameFuzzing.h"
#include "app/GameState.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSON.h"
#include "core/utility/CollectionUtility.h"

#include <cstdlib>
#include <iostream>

using namespace Quorvel::Game;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareGameFuzzing();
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
    // A parsed object has its fields in the order of their keys, so a map's entries may come back in another order.
    const auto sorted = [](const std::string& save) {
        return JSON::SerializeFromNodeTree(JSON::DeserializeToNodeTree(save), false, JSON::IndentType::Spaces,
                                           JSON::Precision::Full);
    };
    if (decoder.Damaged().empty() && sorted(again.ToString()) == sorted(written))
        return 0;
    std::cerr << "Damaged on the second read: " << CollectionUtility::ListToString(decoder.Damaged(), ", ")
              << "\nWritten:\n"
              << written << "\nWritten again:\n"
              << again.ToString() << '\n';
    std::abort();
}
