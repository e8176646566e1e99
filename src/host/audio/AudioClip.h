#pragma once

#include "host/assets/Asset.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

namespace Quorvel::Host {

/// A sound file. Its samples are decoded only when a device is going to play them.
class AudioClip final : public Asset
{
public:
    /// Throws unless the file is a mono or stereo sound.
    explicit AudioClip(std::filesystem::path file);
    /// So many seconds of nothing.
    explicit AudioClip(float seconds) : _length(seconds) {}

    /// In seconds.
    float Length() const { return _length; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Interleaved. A long clip is decoded off the main thread, so that starting music drops no frame; a short one is
    /// decoded by whoever asks the future for it.
    std::future<std::vector<std::int16_t>> Decode() const;

private:
    std::filesystem::path _file;
    float _length = 0;
    int _channels = 1;
    int _sampleRate = 44100;
};

} // namespace Quorvel::Host
