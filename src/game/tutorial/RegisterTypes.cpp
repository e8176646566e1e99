/*
 * Enters the tutorial's menus, views, focus windows, steps and events into the type registry in a
 * single call. Some types go through Register by themselves, while steps and events go through
 * RegisterDerived, which takes the base type first and its derived types after it.
 */
#include "game/tutorial/RegisterTypes.h"

#include "game/tutorial/records/TutorialEvents.h"
#include "game/tutorial/screens/HelpOverlayMenu.h"
#include "game/tutorial/screens/TutorialAnimationOverlay.h"
#include "game/tutorial/screens/TutorialMenu.h"
#include "game/tutorial/screens/TutorialMenuView.h"
#include "game/tutorial/screens/TutorialPopupMenu.h"
#include "game/tutorial/steps/FocusUITutorialStep.h"
#include "game/tutorial/steps/SimpleTutorialSteps.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void RegisterTutorialTypes()
{
    Register<BaseTutorialMenu, BaseTutorialMenuView, TutorialPopupMenu, TutorialPopupMenuView>();
    Register<TutorialMenu, TutorialMenuView, TutorialContentBox, TutorialAnimationOverlay, TutorialFocusOverlay>();
    Register<BaseFocusWindow, FocusWindow, FocusWindowHighlight, FocusImageWindow, FocusCharacterRender,
             FocusWindowSelectiveRaycast>();
    Register<HelpOverlayMenu, HelpOverlayMenuView, HelpOverlayContentCell>();
    // TutorialStep is the derived type here and the base in the next call.
    RegisterDerived<Object, TutorialStep>();
    RegisterDerived<TutorialStep, WaitingTutorialStep, AnimationSlideshowTutorialStep, GoToVotingTierTutorialStep,
                    FocusUITutorialStep, OpenHelpOverlayStep>();
    // Both events inherit from WorkerRequestData directly, but they are entered under EventData.
    RegisterDerived<EventData, TutorialUpdatedEvent, TutorialCompletedEvent>();
}

} // namespace Quorvel::Game
