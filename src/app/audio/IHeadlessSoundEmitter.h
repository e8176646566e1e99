#pragma once

namespace Quorvel::Game {

class SoundManager;

/// Something that makes sounds but has no way to the game's systems, and so is handed the manager.
class IHeadlessSoundEmitter
{
public:
    virtual void RegisterSoundManager(SoundManager& soundManager) = 0;

protected:
    ~IHeadlessSoundEmitter() = default;
};

} // namespace Quorvel::Game
