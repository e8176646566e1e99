/*
 * Plays clips through OpenAL. AudioDevice opens the output and publishes it as a weak pointer,
 * from which StartVoice makes voices; with no device that pointer stays empty and StartVoice
 * returns null. Each voice shares ownership of the output, so the context lasts until the last
 * voice is gone. Samples are kept per clip in the output, and a voice whose clip is still being
 * decoded stays silent until a later Update finds them ready.
 */
#include "host/audio/AudioDevice.h"

#include "host/audio/AudioClip.h"
#include "host/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <optional>
#include <span>

namespace Quorvel::Host {
namespace {

// A clip's samples in the mixer's memory.
class SampleBuffer
{
public:
    explicit SampleBuffer(const AudioClip& clip)
        : _samples(clip.Decode()), _format(clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16),
          _sampleRate(clip.SampleRate())
    {
        alGenBuffers(1, &_id);
    }
    ~SampleBuffer() { alDeleteBuffers(1, &_id); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    // Nothing while the clip is still being decoded.
    std::optional<ALuint> Id()
    {
        // A short clip's future is deferred, which wait_for reports as such and not as a timeout,
        // so get decodes it here on the calling thread. get also leaves the future invalid, so the
        // upload happens once and later calls go straight to the id.
        if (_samples.valid()) {
            if (_samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
                return std::nullopt;
            const auto samples = _samples.get();
            alBufferData(_id, _format, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                         _sampleRate);
        }
        return _id;
    }

private:
    // Destroying this while a long clip is still being decoded waits for that thread to end.
    std::future<std::vector<std::int16_t>> _samples;
    ALenum _format;
    int _sampleRate;
    ALuint _id = 0;
};

} // namespace

class AudioOutput
{
public:
    AudioOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context)
    {
        alcMakeContextCurrent(_context);
    }
    ~AudioOutput()
    {
        // The buffers belong to the context, so they go while it is still current; the context in
        // turn has to go before its device can be closed.
        _buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // A clip is decoded once for as long as it stays loaded.
    SampleBuffer& BufferOf(const std::shared_ptr<AudioClip>& clip)
    {
        // Buffers of clips that are gone are dropped here, when the next voice starts. The map
        // orders its keys by owner, which does not change when a clip expires, and its entries
        // never move, so the reference a voice keeps survives other insertions.
        std::erase_if(_buffers, [](const auto& entry) { return entry.first.expired(); });
        return _buffers.try_emplace(clip, *clip).first->second;
    }

    static inline std::weak_ptr<AudioOutput> Current;

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::weak_ptr<AudioClip>, SampleBuffer, std::owner_less<>> _buffers;
};

namespace {

class MixerVoice final : public Voice
{
public:
    MixerVoice(std::shared_ptr<AudioOutput> output, std::shared_ptr<AudioClip> clip, ALuint source)
        : _output(std::move(output)), _clip(std::move(clip)), _buffer(_output->BufferOf(_clip)), _source(source)
    {
    }
    // The source goes first, while the clip still keeps its buffer and the output its context.
    ~MixerVoice() override { alDeleteSources(1, &_source); }

    void Update(const Settings& settings) override
    {
        // A source not yet played is in its initial state, not stopped, so a voice waiting for its
        // samples does not count as finished. One that has stopped is left alone, or a change of
        // settings would start it again.
        if (settings == _applied || HasFinished())
            return;
        // Returning before _applied is set makes the next Update try again, even with the same
        // settings.
        if (!_applied) {
            const auto buffer = _buffer.Id();
            if (!buffer)
                return;
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(*buffer));
        }
        _applied = settings;

        alSourcef(_source, AL_GAIN, settings.Gain);
        alSourcef(_source, AL_PITCH, settings.Pitch);
        alSourcei(_source, AL_LOOPING, settings.Loop);
        // Playing a paused source resumes it, but playing one that already plays would start it
        // from the beginning, hence the test.
        if (settings.Paused)
            alSourcePause(_source);
        else if (State() != AL_PLAYING)
            alSourcePlay(_source);
    }

    bool HasFinished() const override { return State() == AL_STOPPED; }

private:
    ALint State() const
    {
        // Stays as it is if the query fails, so such a voice counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Declared before _clip and _buffer because the constructor finds the buffer through both, and
    // so also released last.
    std::shared_ptr<AudioOutput> _output;
    // Held so that its buffer stays.
    std::shared_ptr<AudioClip> _clip;
    SampleBuffer& _buffer;
    ALuint _source;
    std::optional<Settings> _applied;
};

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// With no sound card the libraries print nine lines where our own warning says it all. Whoever sets ALSOFT_LOGLEVEL
// wants to see them.
void HushSoundLibraries()
{
    // A second call also returns here, since the first has set the variable.
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    // OpenAL loads ALSA in the same way, so it need not be installed. It stays open, or it would forget the handler.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&SayNothing))>(setHandler)(SayNothing);
}

} // namespace

AudioDevice::AudioDevice()
{
    // Has to come before the device is opened, as that is when the libraries print.
    HushSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        Log::Info("No sound device: playing without sound.");
        return;
    }
    _output = std::make_shared<AudioOutput>(device, context);
    AudioOutput::Current = _output;
}

AudioDevice::~AudioDevice()
{
    // No new voice can start from here on; those still held keep the output open until they go.
    AudioOutput::Current.reset();
}

std::unique_ptr<Voice> AudioDevice::StartVoice(const std::shared_ptr<AudioClip>& clip)
{
    auto output = AudioOutput::Current.lock();
    if (!output)
        return nullptr;
    // Clears any earlier error, so that the check below speaks only of alGenSources, which fails
    // when the mixer has no source left.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    return std::make_unique<MixerVoice>(std::move(output), clip, source);
}

} // namespace Quorvel::Host
