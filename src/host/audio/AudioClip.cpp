#include "host/audio/AudioClip.h"

#include "host/base/Log.h"

#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>
#include <string>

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

// The library cannot tell the length of a file damaged at its end, nor of one with bytes after its last page, though it
// plays what is there; then only reading it through tells.
sf_count_t CountFrames(SndfileHandle& file)
{
    std::vector<float> block(8192);
    const auto channels = static_cast<sf_count_t>(file.channels());
    sf_count_t frames = 0;
    while (const sf_count_t count = file.read(block.data(), std::ssize(block) / channels * channels))
        frames += count / channels;
    return frames;
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file))
{
    SndfileHandle header(_file.c_str());
    if (header.error() || header.channels() < 1 || header.channels() > 2 || header.samplerate() <= 0)
        throw std::runtime_error(_file.string() + " is not a mono or stereo sound file");
    _channels = header.channels();
    _sampleRate = header.samplerate();
    sf_count_t frames = header.frames();
    if (frames == SF_COUNT_MAX) {
        // Without a true length a sound played with no device would never end.
        frames = CountFrames(header);
        Log::Warning(_file.string() + " is damaged after its sound ends; it plays as far as it can be read, " +
                     std::to_string(frames) + " frames");
    }
    _length = static_cast<float>(frames) / static_cast<float>(_sampleRate);
}

std::future<std::vector<std::int16_t>> AudioClip::Decode() const
{
    return std::async(_length > LongClipSeconds ? std::launch::async : std::launch::deferred, ReadSamples, _file);
}

} // namespace Quorvel::Host
