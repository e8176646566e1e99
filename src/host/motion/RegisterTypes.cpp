#include "host/motion/RegisterTypes.h"

#include "host/assets/AssetStore.h"
#include "host/base/Files.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/AnimatorController.h"
#include "host/scene/SceneFile.h"

namespace Quorvel::Host {

void RegisterMotionTypes()
{
    Register<Animator>();
    AssetStore::AddLoader<AnimatorController>(".anim", [](const std::filesystem::path& file) {
        return std::make_shared<AnimatorController>(Files::Read(file).value_or(""), file.filename().string());
    });
    SceneFile::AddInlineAsset("Animator", "controller", [](std::string_view xml, const std::string& file, int line) {
        return std::make_shared<AnimatorController>(xml, file, line);
    });
}

} // namespace Quorvel::Host
