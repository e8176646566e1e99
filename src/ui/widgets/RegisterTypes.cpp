/*
 * Makes the widget types known to the host's type system in a single call. Each Register call
 * takes its types as template arguments, so a new widget needs both its header included above and
 * its name in one of the lists. Types of the scroll folder, such as SnappedScroll, are not among
 * them.
 */
#include "ui/widgets/RegisterTypes.h"

#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/controls/QuorButtonClickedEvent.h"
#include "ui/widgets/controls/QuorToggle.h"
#include "ui/widgets/controls/QuorToggleGroup.h"
#include "ui/widgets/controls/ToggleKnob.h"
#include "ui/widgets/layout/AspectRatioAdjuster.h"
#include "ui/widgets/layout/BackgroundFader.h"
#include "ui/widgets/layout/FillScalers.h"
#include "ui/widgets/layout/RelativeScreenPositioner.h"
#include "ui/widgets/layout/SafeZoneAdjuster.h"
#include "ui/widgets/layout/SortingLayerFlattener.h"
#include "ui/widgets/motion/AnimationEventListener.h"
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"
#include "ui/widgets/motion/LoadingSpinner.h"
#include "ui/widgets/panels/CollapsibleSection.h"
#include "ui/widgets/panels/ExpandableCellController.h"
#include "ui/widgets/panels/ExpandingPanel.h"
#include "ui/widgets/panels/LockIndicator.h"
#include "ui/widgets/panels/PageProgressIndicator.h"
#include "ui/widgets/panels/PageSlider.h"
#include "ui/widgets/progress/ChunkProgressBar.h"
#include "ui/widgets/progress/CounterAnimationHelper.h"
#include "ui/widgets/progress/FillableStar.h"
#include "ui/widgets/progress/ImageProgressBar.h"
#include "ui/widgets/resources/DelayedValueLabel.h"
#include "ui/widgets/resources/PlayerResourceCell.h"
#include "ui/widgets/resources/ResourceCell.h"
#include "ui/widgets/resources/ResourceLabel.h"
#include "ui/widgets/resources/ResourceLayout.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"
#include "ui/widgets/rewards/InAppConfirmationMenuView.h"
#include "ui/widgets/rewards/QuorResourceAnimator.h"
#include "ui/widgets/rewards/RewardCard.h"
#include "ui/widgets/rewards/RewardCardBehavior.h"
#include "ui/widgets/rewards/RewardCardController.h"
#include "ui/widgets/rewards/RewardCell.h"
#include "ui/widgets/rewards/RewardsLayout.h"
#include "ui/widgets/utility/CutoutRaycastFilterExt.h"
#include "ui/widgets/utility/LinkTapListener.h"
#include "ui/widgets/utility/RequirementLabel.h"

namespace Quorvel::Game {

void RegisterWidgetTypes()
{
    // The groups mostly follow the include folders, here the motion one, but not strictly:
    // RewardCard stands apart from RewardCell, and ResourceLabel from ResourceCell. Look through
    // the whole function before adding a type, as it may already be listed elsewhere.
    Register<AnimationEventListener, DarkLightThemeSwitcher, LoadingSpinner>();
    Register<DelayedValueLabel, DividedDelayedValueTextLabel, PlayerResourceCell, ResourceCell, ResourceCellClothes>();
    Register<PageSlider>();
    Register<RewardCard>();
    Register<AspectRatioAnchorAdjuster, AspectRatioPositionAdjuster, AspectRatioSizeDeltaAdjuster, BackgroundFader,
             ImageFillScaler, RectFillScaler, RelativeScreenPositioner, SafeZoneAdjuster, SortingLayerFlattener>();
    Register<ChunkProgressBar, ColoredChunkProgressBar, CounterAnimationHelper, FillableStar, FillableStarSet,
             ImageProgressBar, SegmentedImageProgressBar>();
    Register<CutoutRaycastFilterExt, LinkTapListener, RequirementLabel>();
    // QuorBaseButton is not in this list: it leaves OnPress pure virtual, so no object of exactly
    // that type can exist. QuorBaseToggle overrides OnPress and is listed beside the types that
    // build on it.
    Register<QuorButton, QuorBaseToggle, QuorToggle, ToggleKnob, QuorToggleGroup>();
    // Some names have no header of their own above, such as DropdownController; their declarations
    // come in through the other includes.
    Register<CollapsibleSection, CollapsibleSectionLayout, CollapsibleSectionAnimated, DropdownController>();
    // An event and not a widget, so it is registered against its base EventData through a call of
    // its own.
    RegisterDerived<EventData, QuorButtonClickedEvent>();
    // Passed as text, so a rename of the class would not reach this line and the compiler would
    // not notice.
    SceneFile::AddShorthand("QuorBaseButton");
    Register<PageProgressIndicator, PageProgressIndicatorDot>();
    Register<ExpandableCellController, ExpandingPanel, ResourceLabel, ResourceLayout>();
    Register<InAppConfirmationMenu, InAppConfirmationMenuView, QuorResourceAnimator, RewardCardBehavior,
             RewardCardController, RewardCell, RewardsLayout>();
    Register<LockIndicator>();
}

} // namespace Quorvel::Game
