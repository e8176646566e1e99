#pragma once

#include "host/base/Object.h"

namespace Quorvel::Game {

class IHeadlessSoundEmitter;
class SoundManager;

/// Hands the sound manager to every button and toggle as it shows.
class SoundUIConnector final : public Object
{
public:
    explicit SoundUIConnector(SoundManager& soundManager) : _soundManager(soundManager) {}

    void StartListening();
    void StopListening();

private:
    void Connect(IHeadlessSoundEmitter& emitter);

    SoundManager& _soundManager;
};

} // namespace Quorvel::Game
