#pragma once

#include "host/audio/AudioDevice.h"
#include "host/scene/Component.h"

#include <memory>
#include <vector>

namespace Quorvel::Host {

/// Plays one clip of its own and any number of one-shots on top. Volume, pitch, mute and pause apply to them all. It
/// falls silent when it is hidden.
class AudioSource final : public Component
{
public:
    static void Describe(Type<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// For the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// 2 is an octave up, and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    /// One-shots never loop.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);
    /// Also holds back what is started meanwhile.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);

    /// Its own clip, from the start.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    /// One-shots too.
    void Stop() { _sounds.clear(); }
    /// Also while paused or muted.
    bool IsPlaying() const { return !_sounds.empty(); }

private:
    struct Sound
    {
        std::shared_ptr<AudioClip> Clip;
        float Volume;
        bool IsOneShot;
        std::unique_ptr<Voice> Output;
        /// Stands in for the voice's own position when there is none.
        float Time = 0;
    };

    void OnLateUpdate() override;
    void OnHidden() override { Stop(); }

    void Start(std::shared_ptr<AudioClip> clip, float volume, bool isOneShot);
    void UpdateVoices();

    std::shared_ptr<AudioClip> _clip;
    std::vector<Sound> _sounds;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _muted = false;
    bool _paused = false;
};

} // namespace Quorvel::Host
