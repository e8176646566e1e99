/*
 * Registers the canvas, HUD section, transition and two tutorial components with the type system
 * through a single call that takes them as a type list.
 */
#include "ui/frame/RegisterTypes.h"

#include "host/base/Type.h"
#include "ui/frame/HUDSectionView.h"
#include "ui/frame/TransitionView.h"
#include "ui/frame/TutorialMenuProvider.h"
#include "ui/frame/TutorialUIElementProvider.h"
#include "ui/frame/UICanvas.h"

namespace Quorvel::Game {

void RegisterFrameTypes()
{
    Register<UICanvas, GameHUDSectionView, TransitionView, TutorialMenuProvider, TutorialUIElementProvider>();
}

} // namespace Quorvel::Game
