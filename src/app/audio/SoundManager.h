#pragma once

#include "app/IGameSystem.h"
#include "app/audio/AudioSourcePool.h"
#include "app/audio/SoundUIConnector.h"
#include "core/model/QuorBehaviour.h"
#include "host/base/Signal.h"

#include <string>

namespace Quorvel::Host {
class AudioClip;
}

namespace Quorvel::Game {

/// Plays the game's music and effects by name (see SoundParameters), and keeps the player's two sound switches.
/// Before `Begin` it plays nothing.
class SoundManager final : public QuorBehaviour, public IGameSystem
{
public:
    static constexpr float MUSIC_VOLUME = 0.3f;

    /// The one manager, made on first use.
    static SoundManager& Create();

    void Begin() override;
    void End() override;
    void Pause() override;
    void Resume() override;
    bool IsValid() const override { return _isValid; }

    bool IsBgmOn() const { return !_bgmSourcePool.Muted(); }
    void SetIsBgmOn(bool on);
    bool IsSfxOn() const { return !_sfxSourcePool.Muted(); }
    void SetIsSfxOn(bool on);

    /// Delays are in seconds, from when the clip has loaded.
    void PlayEffect(const std::string& name, float volume = 1, float delay = 0);
    /// On a source of its own, which the caller must give back. Null, and silence, when none is free.
    AudioSource* PlayEffectManually(const std::string& name, float volume = 1, float delay = 0, int semitones = 0);
    void ReturnEffectSourceManually(AudioSource* source);

    /// A single piece first stops or fades out all others.
    void PlayMusicClip(const std::string& name, bool loop = true, bool isSingle = true, bool fadeIn = false,
                       float fadeInDuration = 0, bool fadeOut = false, float fadeOutDuration = 0, float delay = 0);
    /// Stopping a piece also calls off a play of it that has not begun.
    void StopAllMusicClips(bool fadeOut = false, float fadeOutDuration = 0);
    void StopMusicClip(const std::string& address, bool fadeOut = false, float fadeOutDuration = 0);
    void FadeOutMusicClip(const std::string& address, float duration) { StopMusicClip(address, true, duration); }
    void RemoveAndCleanMusicClip(const std::string& address) { StopMusicClip(address); }
    void MuteMusicClip(const std::string& address);

    /// The address of each effect, as it starts to sound.
    Signal<const std::string&> EffectPlayed;

private:
    /// One piece on one source, from the request until the source is given back.
    struct MusicPlay
    {
        std::string Address;
        Handle<AudioSource> Source;
        /// Whatever it is doing now: waiting to start, fading in or fading out.
        RoutineHandle Job;
    };

    Routine LoadClip(std::string address, float delay, std::shared_ptr<AudioClip>& clip);
    Routine PlaySfxManaged(Handle<AudioSource> source, std::string address, float volume, float delay);
    Routine PlayMusicClipManaged(std::string address, bool loop, Handle<AudioSource> source, float fadeInDuration,
                                 float delay);
    Routine FadeIn(Handle<AudioSource> source, float duration);
    Routine FadeOut(Handle<AudioSource> source, float duration);
    void EndPlay(AudioSource* source);

    bool _isValid = false;
    AudioSourcePool _bgmSourcePool;
    AudioSourcePool _sfxSourcePool;
    Handle<AudioSource> _sfxSource;
    /// Oldest first.
    std::vector<MusicPlay> _plays;
    Handle<AudioSource> _lastFadeInSource;
    SoundUIConnector _uiConnector{*this};
};

} // namespace Quorvel::Game
