/*
 * Reads the game's two switches, then lets Config decode the rest and give the result.
 */
#include "app/GameConfig.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

bool GameConfig::Decode(IDecoder& coder)
{
    coder.Get("disableTutorial", _disableTutorial);
    coder.Get("pvpDuelManualProgression", _pvpDuelManualProgression);
    return Config::Decode(coder);
}

} // namespace Quorvel::Game
