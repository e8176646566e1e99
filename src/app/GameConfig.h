#pragma once

#include "core/config/Config.h"

namespace Quorvel::Game {

/// The build's configuration with the game's own switches.
class GameConfig : public Config
{
public:
    bool DisableTutorial() const { return _disableTutorial; }
    /// Whether a duel waits for a tap after each round.
    bool PvpDuelManualProgression() const { return _pvpDuelManualProgression; }

    bool Decode(IDecoder& coder) override;

private:
    bool _disableTutorial = false;
    bool _pvpDuelManualProgression = false;
};

} // namespace Quorvel::Game
