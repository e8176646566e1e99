#include "ui/widgets/RegisterTypes.h"

#include "host/base/Type.h"
#include "ui/widgets/motion/AnimationEventListener.h"
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"

namespace Quorvel::Game {

void RegisterWidgetTypes()
{
    Register<AnimationEventListener, DarkLightThemeSwitcher>();
}

} // namespace Quorvel::Game
