/*
 * Registers the scroll components with the host in four groups: views with their wrapper, position
 * listeners, cell containers and snapping pages. BaseScrollPositionListener is left out because it
 * is abstract, and its fields reach the concrete listeners through their Base call.
 * DynamicLayoutGroup also gets a scene file shorthand.
 */
#include "ui/scroll/RegisterTypes.h"

#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "ui/scroll/CellContainer.h"
#include "ui/scroll/DynamicCellContainer.h"
#include "ui/scroll/DynamicScrollRect.h"
#include "ui/scroll/MonoDirectionalScrollRect.h"
#include "ui/scroll/ScrollPositionListeners.h"
#include "ui/scroll/ScrollRectWrapper.h"
#include "ui/scroll/ScrollSnapContainer.h"
#include "ui/scroll/SnappedScrollContainer.h"
#include "ui/scroll/StickyScrollRect.h"

namespace Quorvel::Game {

void RegisterScrollTypes()
{
    Register<BaseScrollRect, StickyScrollRect, StickyElement, DynamicScrollRect, MonoDirectionalScrollRect,
             ScrollRectWrapper>();
    Register<ScrollPositionFader, ScrollPositionIndicator, ScrollPositionMimic, ScrollPositionSegmentSelector>();
    Register<CellContainer, DynamicCellContainer, DynamicCell, DynamicLayoutGroup>();
    Register<SnappedScroll, ScrollSnapContainer, SnappedScrollContainer>();
    SceneFile::AddShorthand("DynamicLayoutGroup");
}

} // namespace Quorvel::Game
