/*
 * Runs one interface handler at a time. SwitchPhase records the wanted phase and asks the current
 * handler to deactivate; its OnDeactivated signal leads to OnUIHandlerDeactivated, which moves the
 * subscriptions to the next handler and activates it. Safe zone adjusters that load while no
 * canvas is active wait in a list until a handler reports its canvas.
 */
#include "ui/frame/UIController.h"

#include "ui/frame/UICanvas.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/layout/SafeZoneAdjuster.h"

#include <utility>

namespace Quorvel::Game {

UIController::UIController(GameSystemProvider& systems) : _menuManager(std::make_unique<MenuManager>(systems))
{
    SafeZoneAdjuster::OnLoaded() += {this, &UIController::TryAdjustSafeZoneListener};
}

UIController::~UIController() = default;

void UIController::End()
{
    SwitchPhase(Phase::Uninitialized);
    _menuManager->CleanupBeforeReload();
}

void UIController::SwitchPhase(Phase phase)
{
    // Set before Deactivate, since a handler may report back during that call and the phase is
    // read then.
    _currentPhase = phase;
    if (_currentUIHandler)
        _currentUIHandler->Deactivate();
    else
        OnUIHandlerDeactivated();
}

void UIController::OnUIHandlerDeactivated()
{
    // The next handler can be the same object, as when the menu phase is entered twice, so the old
    // subscriptions go first or it would report twice.
    if (_currentUIHandler) {
        _currentUIHandler->OnDeactivated.RemoveAll(this);
        _currentUIHandler->OnCanvasLoaded.RemoveAll(this);
    }
    _currentUIHandler = &HandlerFor(_currentPhase);
    _currentUIHandler->OnDeactivated += {this, &UIController::OnUIHandlerDeactivated};
    _currentUIHandler->OnCanvasLoaded += {this, &UIController::AdjustPendingSafeZoneListeners};
    _currentUIHandler->Activate();
}

IUserInterfaceHandler& UIController::HandlerFor(Phase phase)
{
    if (phase == Phase::Menu)
        return *_menuManager;
    if (phase == Phase::Cutscene)
        return _cutsceneController;
    return _inertUI;
}

void UIController::TryAdjustSafeZoneListener(SafeZoneAdjuster& adjuster)
{
    if (const UICanvas* canvas = _currentUIHandler ? _currentUIHandler->ActiveCanvas() : nullptr)
        adjuster.InitializeAndApply(canvas->GetCanvas());
    else
        _pendingSafeZoneAdjustments.emplace_back(&adjuster);
}

void UIController::AdjustPendingSafeZoneListeners(Canvas* canvas)
{
    // The list is emptied before the loop, so an adjuster queued meanwhile goes into a fresh list
    // and does not disturb the iteration.
    for (const Handle<SafeZoneAdjuster>& adjuster : std::exchange(_pendingSafeZoneAdjustments, {}))
        if (adjuster)
            adjuster->InitializeAndApply(canvas);
}

} // namespace Quorvel::Game
