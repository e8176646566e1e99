/*
 * Plays effects and music through two separate source pools, so that each can be muted on its own.
 * A request borrows a source and starts a routine that loads the clip, waits out the delay and
 * plays it. Each piece of music has an entry in a list from request to end, and its routine is
 * replaced when a fade-out takes over. EndPlay is the one way out of that list: it stops the
 * routine and gives the source back. Begin must come first, because the shared effect source it
 * borrows also marks the manager as ready.
 */
#include "app/audio/SoundManager.h"

#include "content/assets/Assets.h"
#include "core/prefs/GamePrefs.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/base/Clock.h"
#include "host/base/Global.h"
#include "host/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Game {
namespace {

constexpr float EffectVolume = 0.7f;
constexpr float Semitone = 1.05946f;
constexpr const char* EffectPrefix = "Sounds.Effects.";
// Music is requested by bare name but stopped and muted by full address: PlayMusicClip("Main") is
// ended by StopMusicClip("Sounds.Music.Main").
constexpr const char* MusicPrefix = "Sounds.Music.";

} // namespace

SoundManager& SoundManager::Create()
{
    auto& instance = Global<Handle<SoundManager>>();
    if (!instance)
        instance = &Node::Create("SoundManager").AddComponent<SoundManager>();
    return *instance;
}

void SoundManager::Begin()
{
    _uiConnector.StartListening();
    // The plays must end before the pools are cleared, since their routines still use the sources
    // that Clear destroys.
    StopAllMusicClips();
    _bgmSourcePool.Clear();
    _sfxSourcePool.Clear();
    // This source stays on loan until the next Begin, which leaves three of the four for
    // PlayEffectManually.
    _sfxSource = _sfxSourcePool.GetSource(GetNode());
    _sfxSource->SetVolume(EffectVolume);

    // A switch that was never saved counts as on. The setters below then write the value back.
    const auto isOn = [](const auto& key) { return !GamePrefs::HasKey(key) || GamePrefs::GetBool(key); };
    SetIsBgmOn(isOn(GamePrefsParameter::MusicEnabled));
    SetIsSfxOn(isOn(GamePrefsParameter::SoundsEnabled));
}

void SoundManager::End()
{
    _uiConnector.StopListening();
    _bgmSourcePool.SetIsPaused(false);
    _sfxSourcePool.SetIsPaused(false);
    StopAllMusicClips();
}

void SoundManager::Pause()
{
    _bgmSourcePool.SetIsPaused(true);
    _sfxSourcePool.SetIsPaused(true);
    // A fade runs on to its end; only a piece that has yet to start is called off.
    if (!_plays.empty() && !_plays.back().Source->Clip())
        EndPlay(_plays.back().Source);
}

void SoundManager::Resume()
{
    _isValid = true;
    _bgmSourcePool.SetIsPaused(false);
    _sfxSourcePool.SetIsPaused(false);
}

void SoundManager::SetIsBgmOn(bool on)
{
    _bgmSourcePool.SetMuted(!on);
    GamePrefs::SetBool(GamePrefsParameter::MusicEnabled, on);
}

void SoundManager::SetIsSfxOn(bool on)
{
    _sfxSourcePool.SetMuted(!on);
    GamePrefs::SetBool(GamePrefsParameter::SoundsEnabled, on);
}

void SoundManager::PlayEffect(const std::string& name, float volume, float delay)
{
    if (_sfxSource)
        StartRoutine(PlaySfxManaged(_sfxSource, EffectPrefix + name, volume, delay));
}

AudioSource* SoundManager::PlayEffectManually(const std::string& name, float volume, float delay, int semitones)
{
    AudioSource* source = _sfxSource ? _sfxSourcePool.GetSource(GetNode()) : nullptr;
    if (source) {
        // Each semitone multiplies the pitch: 0 gives 1, 12 gives about 2, and -12 about 0.5.
        source->SetPitch(std::pow(Semitone, static_cast<float>(semitones)));
        StartRoutine(PlaySfxManaged(source, EffectPrefix + name, volume, delay));
    }
    return source;
}

void SoundManager::ReturnEffectSourceManually(AudioSource* source)
{
    _sfxSourcePool.ReturnSource(source);
}

void SoundManager::PlayMusicClip(const std::string& name, bool loop, bool isSingle, bool fadeIn, float fadeInDuration,
                                 bool fadeOut, float fadeOutDuration, float delay)
{
    // Pieces stopped at once free their sources for the new one. Those fading out keep theirs
    // until the fade ends.
    if (isSingle)
        StopAllMusicClips(fadeOut, fadeOutDuration);
    AudioSource* source = _sfxSource ? _bgmSourcePool.GetSource(GetNode()) : nullptr;
    if (!source)
        return;
    const std::string address = MusicPrefix + name;
    _plays.push_back({address, source,
                      StartRoutine(PlayMusicClipManaged(address, loop, source, fadeIn ? fadeInDuration : 0, delay))});
}

void SoundManager::StopAllMusicClips(bool fadeOut, float fadeOutDuration)
{
    // Works on a copy, because ending a play erases it from the list.
    for (const MusicPlay& play : std::vector(_plays))
        StopMusicClip(play.Address, fadeOut, fadeOutDuration);
}

void SoundManager::StopMusicClip(const std::string& address, bool fadeOut, float fadeOutDuration)
{
    // Going backwards keeps the index right when an entry is erased: if entry 1 of 0 to 2 goes,
    // the old 2 moves into a place already visited.
    for (std::size_t i = _plays.size(); i-- > 0;) {
        MusicPlay& play = _plays[i];
        if (play.Address != address)
            continue;
        // A piece that is not sounding has nothing to fade and ends at once. For the others the
        // old routine is stopped first, so that two routines never set the same volume.
        if (fadeOut && fadeOutDuration > 0 && play.Source->IsPlaying()) {
            play.Job.Stop();
            play.Job = StartRoutine(FadeOut(play.Source, fadeOutDuration));
        } else {
            EndPlay(play.Source);
        }
    }
}

void SoundManager::MuteMusicClip(const std::string& address)
{
    for (const MusicPlay& play : _plays)
        if (play.Address == address)
            play.Source->SetVolume(0);
}

// The address is taken by value because the routine outlives the call that started it. The clip
// stays null when loading fails, which both callers test.
Routine SoundManager::LoadClip(std::string address, float delay, std::shared_ptr<AudioClip>& clip)
{
    const AssetHandle load = Assets::Load<AudioClip>(address);
    while (load.IsValid() && !load.IsDone())
        co_await NextFrame{};
    clip = load.Result<AudioClip>();
    // From here on, whoever plays the clip keeps it loaded.
    Assets::ReleaseAsset(load);
    if (delay > 0)
        co_await WaitForSeconds{delay};
}

Routine SoundManager::PlaySfxManaged(Handle<AudioSource> source, std::string address, float volume, float delay)
{
    std::shared_ptr<AudioClip> clip;
    co_await LoadClip(address, delay, clip);
    // The source may have been given back or destroyed while the clip was loading or waiting; then
    // neither the sound nor the signal follows.
    if (clip && _sfxSourcePool.IsTaken(source)) {
        source->PlayOneShot(clip, volume);
        EffectPlayed(address);
    }
}

Routine SoundManager::PlayMusicClipManaged(std::string address, bool loop, Handle<AudioSource> source,
                                           float fadeInDuration, float delay)
{
    std::shared_ptr<AudioClip> clip;
    co_await LoadClip(address, delay, clip);
    if (!clip) {
        // Without this, a failed load would keep its source on loan.
        EndPlay(source);
        co_return;
    }

    source->SetLoop(loop);
    // Until this line the source has no clip, which is how Pause recognises a piece that has yet
    // to start.
    source->SetClip(clip);
    source->SetVolume(fadeInDuration > 0 ? 0 : MUSIC_VOLUME);
    source->Play();
    if (fadeInDuration > 0)
        co_await FadeIn(source, fadeInDuration);
}

// Both fades take their first step in the frame they start, so that no frame is heard at the old volume.
Routine SoundManager::FadeIn(Handle<AudioSource> source, float duration)
{
    _lastFadeInSource = source;
    for (float time = 0; time < duration;) {
        time += Clock::DeltaTime();
        // Only the newest fade-in is heard; an older one still running is held at zero. A
        // one-second fade in steps of 0.25 gives 0.075, 0.15, 0.225 and 0.3.
        source->SetVolume(source == _lastFadeInSource ? Lerp(0, MUSIC_VOLUME, time / duration) : 0);
        co_await NextFrame{};
    }
}

Routine SoundManager::FadeOut(Handle<AudioSource> source, float duration)
{
    // Starting from the present volume lets a fade-out take over from an unfinished fade-in
    // without a jump.
    const float startVolume = source->Volume();
    for (float time = 0; time < duration;) {
        time += Clock::DeltaTime();
        source->SetVolume(Lerp(startVolume, 0, time / duration));
        co_await NextFrame{};
    }
    EndPlay(source);
}

// The source must belong to a play in the list. It is passed as a plain pointer, so it outlasts
// the entry erased here.
void SoundManager::EndPlay(AudioSource* source)
{
    const auto play = std::ranges::find_if(_plays, [source](const MusicPlay& each) { return each.Source == source; });
    play->Job.Stop();
    _plays.erase(play);
    _bgmSourcePool.ReturnSource(source);
}

} // namespace Quorvel::Game
