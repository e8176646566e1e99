#include "host/audio/AudioClip.h"

#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Host {
namespace {

constexpr float LongClipSeconds = 5;

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path)
{
    SndfileHandle file(path.c_str());
    std::vector<std::int16_t> samples;
    if (file.error())
        return samples;

    // Read as floats: Vorbis peaks can pass full scale, and the library's own conversion would wrap them round.
    std::vector<float> block(8192);
    while (const sf_count_t count = file.read(block.data(), std::ssize(block)))
        for (sf_count_t i = 0; i < count; ++i)
            samples.push_back(static_cast<std::int16_t>(std::clamp(block[i], -1.0f, 1.0f) * 32767));
    return samples;
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file))
{
    const SndfileHandle header(_file.c_str());
    if (header.error() || header.channels() < 1 || header.channels() > 2 || header.samplerate() <= 0)
        throw std::runtime_error(_file.string() + " is not a mono or stereo sound file");
    _channels = header.channels();
    _sampleRate = header.samplerate();
    _length = static_cast<float>(header.frames()) / static_cast<float>(_sampleRate);
}

std::future<std::vector<std::int16_t>> AudioClip::Decode() const
{
    return std::async(_length > LongClipSeconds ? std::launch::async : std::launch::deferred, ReadSamples, _file);
}

} // namespace Quorvel::Host
