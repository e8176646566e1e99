#include "ui/widgets/RegisterTypes.h"

#include "host/base/Type.h"
#include "ui/widgets/motion/AnimationEventListener.h"
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"
#include "ui/widgets/motion/LoadingSpinner.h"
#include "ui/widgets/panels/PageSlider.h"
#include "ui/widgets/resources/DelayedValueLabel.h"
#include "ui/widgets/resources/PlayerResourceCell.h"
#include "ui/widgets/resources/ResourceCell.h"
#include "ui/widgets/rewards/RewardCard.h"

namespace Quorvel::Game {

void RegisterWidgetTypes()
{
    Register<AnimationEventListener, DarkLightThemeSwitcher, LoadingSpinner>();
    Register<DelayedValueLabel, DividedDelayedValueTextLabel, PlayerResourceCell, ResourceCell, ResourceCellClothes>();
    Register<PageSlider>();
    Register<RewardCard>();
}

} // namespace Quorvel::Game
