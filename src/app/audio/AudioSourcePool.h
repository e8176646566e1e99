#pragma once

#include "host/base/Handle.h"

#include <vector>

namespace Quorvel::Host {
class AudioSource;
class Node;
} // namespace Quorvel::Host

namespace Quorvel::Game {

/// A few audio sources that are lent out, and muted and paused together.
class AudioSourcePool
{
public:
    static constexpr std::size_t MaxSources = 4;

    /// Null when all are taken. A new one is added to the node.
    AudioSource* GetSource(Node& node);
    /// Stops it. Ignores null, and a source that is not on loan from this pool.
    void ReturnSource(AudioSource* source);
    bool IsTaken(const AudioSource* source) const;
    const std::vector<Handle<AudioSource>>& TakenSources() const { return _takenSources; }

    bool Muted() const { return _muted; }
    void SetMuted(bool muted);
    void SetIsPaused(bool paused);

    /// Destroys every source, lent or not.
    void Clear();

private:
    std::vector<Handle<AudioSource>> AllSources() const;

    std::vector<Handle<AudioSource>> _availableSources;
    std::vector<Handle<AudioSource>> _takenSources;
    bool _muted = false;
};

} // namespace Quorvel::Game
