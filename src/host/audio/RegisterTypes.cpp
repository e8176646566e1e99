/*
 * Registers the audio source type and has the asset store build a shared clip from each ".ogg"
 * file.
 */
#include "host/audio/RegisterTypes.h"

#include "host/assets/AssetStore.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/base/Type.h"

namespace Quorvel::Host {

void RegisterAudioTypes()
{
    Register<AudioSource>();
    AssetStore::AddLoader<AudioClip>(
        ".ogg", [](const std::filesystem::path& file) { return std::make_shared<AudioClip>(file); });
}

} // namespace Quorvel::Host
