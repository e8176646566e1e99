/*
 * Registers the content types and names LocalizedLabel as the companion of Label in scene files.
 * The companion is given as text, so it must match the registered type's name.
 */
#include "content/RegisterTypes.h"

#include "content/assets/AsyncSprite.h"
#include "content/localization/BaseUIUnitView.h"
#include "content/localization/LocalizedLabel.h"
#include "host/base/Type.h"
#include "host/scene/SceneFile.h"

namespace Quorvel::Game {

void RegisterContentTypes()
{
    Register<AsyncSprite, BaseUIUnitView, LocalizedLabel>();
    SceneFile::AddCompanion("Label", "LocalizedLabel");
}

} // namespace Quorvel::Game
