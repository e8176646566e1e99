/*
 * Keeps audio sources in two lists, free and lent, and moves them between the two as they are
 * borrowed and returned. Sources are created only when no free one is left, up to the limit for
 * both lists together.
 */
#include "app/audio/AudioSourcePool.h"

#include "host/audio/AudioSource.h"
#include "host/base/Log.h"
#include "host/scene/Node.h"

#include <algorithm>

namespace Quorvel::Game {

AudioSource* AudioSourcePool::GetSource(Node& node)
{
    if (!_availableSources.empty()) {
        // The source returned last is lent first. It needs no mute here, because SetMuted reaches
        // free sources as well.
        _takenSources.push_back(_availableSources.back());
        _availableSources.pop_back();
    } else if (_takenSources.size() < MaxSources) {
        _takenSources.emplace_back(&node.AddComponent<AudioSource>())->SetMuted(_muted);
    } else {
        Log::Info("No more available audio sources!");
        return nullptr;
    }
    return _takenSources.back();
}

void AudioSourcePool::ReturnSource(AudioSource* source)
{
    if (!IsTaken(source))
        return;
    // Clip, loop and pause are reset for the next borrower. Volume and pitch stay as they were.
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    source->SetPaused(false);
    std::erase(_takenSources, source);
    _availableSources.emplace_back(source);
}

bool AudioSourcePool::IsTaken(const AudioSource* source) const
{
    return source && std::ranges::count(_takenSources, source, &Handle<AudioSource>::Get) > 0;
}

void AudioSourcePool::SetMuted(bool muted)
{
    _muted = muted;
    for (const auto& source : AllSources())
        source->SetMuted(muted);
}

void AudioSourcePool::SetIsPaused(bool paused)
{
    // Free sources can be passed over, since ReturnSource has already cleared their pause.
    for (const auto& source : _takenSources)
        source->SetPaused(paused);
}

void AudioSourcePool::Clear()
{
    for (const auto& source : AllSources())
        source->DestroyComponentImmediate();
    _availableSources.clear();
    _takenSources.clear();
}

std::vector<Handle<AudioSource>> AudioSourcePool::AllSources() const
{
    auto all = _takenSources;
    all.insert(all.end(), _availableSources.begin(), _availableSources.end());
    return all;
}

} // namespace Quorvel::Game
