/*
 * Keeps a list of the clips now playing, some with a voice on the device and some silent, and
 * drops them as they end. The setters here store a value and push all settings to the voices at
 * once; the late update advances time, removes what has ended and pushes again.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioClip.h"
#include "host/base/Clock.h"
#include "host/base/Type.h"

#include <algorithm>

namespace Quorvel::Host {

void AudioSource::Describe(Type<AudioSource>& type)
{
    type.Base<Component>();
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = std::clamp(pitch, 0.1f, 10.0f);
    UpdateVoices();
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    UpdateVoices();
}

void AudioSource::SetMuted(bool muted)
{
    _muted = muted;
    UpdateVoices();
}

void AudioSource::SetPaused(bool paused)
{
    _paused = paused;
    UpdateVoices();
}

void AudioSource::Play()
{
    // One-shots play on. The source's own sound goes even when Start then declines to begin a new
    // one.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsOneShot; });
    Start(_clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume)
{
    Start(std::move(clip), std::max(0.0f, volume), true);
}

void AudioSource::Start(std::shared_ptr<AudioClip> clip, float volume, bool isOneShot)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    // Copied, not moved: the fields are filled from left to right, and StartVoice still needs the
    // clip after the first has taken it.
    _sounds.push_back({clip, volume, isOneShot, AudioDevice::StartVoice(clip)});
    UpdateVoices();
}

void AudioSource::OnLateUpdate()
{
    if (_paused)
        return;
    for (Sound& sound : _sounds)
        sound.Time += Clock::DeltaTime() * _pitch;
    std::erase_if(_sounds, [this](const Sound& sound) {
        // A voice knows its own end. Without one the summed time decides: at pitch 2, a 3 s clip
        // goes after 1.5 s of frames, unless it loops.
        if (sound.Output)
            return sound.Output->HasFinished();
        return (sound.IsOneShot || !_loop) && sound.Time >= sound.Clip->Length();
    });
    UpdateVoices();
}

void AudioSource::UpdateVoices()
{
    for (const Sound& sound : _sounds)
        if (sound.Output)
            sound.Output->Update({_muted ? 0 : _volume * sound.Volume, _pitch, _loop && !sound.IsOneShot, _paused});
}

} // namespace Quorvel::Host
