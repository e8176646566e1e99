/*
 * Makes the camera and sprite components known by name to scene files, and ties two file endings
 * to loaders: the content of a .font file becomes a Font, that of a .svg file a Sprite.
 */
#include "host/draw/RegisterTypes.h"

#include "host/assets/AssetStore.h"
#include "host/base/Type.h"
#include "host/draw/Camera.h"
#include "host/draw/SpriteRenderer.h"
#include "host/draw/text/Font.h"
#include "host/scene/SceneFile.h"

namespace Quorvel::Host {

void RegisterDrawTypes()
{
    Register<Camera, SpriteRenderer>();
    SceneFile::AddShorthand("Camera");
    SceneFile::AddShorthand("SpriteRenderer");
    AssetStore::AddLoader<Font>(
        ".font", [](const std::filesystem::path& file) { return std::make_shared<Font>(AssetStore::ReadFile(file)); });
    AssetStore::AddLoader<Sprite>(
        ".svg", [](const std::filesystem::path& file) { return std::make_shared<Sprite>(AssetStore::ReadFile(file)); });
}

} // namespace Quorvel::Host
