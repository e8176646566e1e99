#pragma once

#include "app/IGameSystem.h"
#include "ui/frame/CutsceneController.h"
#include "ui/frame/PageTransitionLoader.h"

namespace Quorvel::Game {

class MenuManager;
class SafeZoneAdjuster;
class GameSystemProvider;

/// The system that owns the interface and hands the screen to one handler at a time.
class UIController final : public Object, public IGameSystem
{
public:
    enum class Phase
    {
        Uninitialized = -1,
        Menu,
        Cutscene
    };

    explicit UIController(GameSystemProvider& systems);
    ~UIController() override;

    void Begin() override { EnterMenuMode(); }
    void End() override;
    bool IsValid() const override { return _currentPhase != Phase::Uninitialized && _currentUIHandler; }

    /// A switch waits for the old handler to deactivate, and then takes the phase that was asked for last.
    void EnterMenuMode() { SwitchPhase(Phase::Menu); }
    void EnterMovieMode() { SwitchPhase(Phase::Cutscene); }
    Phase CurrentPhase() const { return _currentPhase; }
    /// Null before the first switch.
    IUserInterfaceHandler* CurrentUIHandler() const { return _currentUIHandler; }

    MenuManager& GetMenuManager() const { return *_menuManager; }
    CutsceneController& GetCutsceneController() { return _cutsceneController; }
    InertUIHandler& InertUI() { return _inertUI; }
    const PageTransitionLoader& GetPageTransitionLoader() const { return _pageTransitionLoader; }

private:
    void SwitchPhase(Phase phase);
    void OnUIHandlerDeactivated();
    IUserInterfaceHandler& HandlerFor(Phase phase);
    void TryAdjustSafeZoneListener(SafeZoneAdjuster& adjuster);
    void AdjustPendingSafeZoneListeners(Canvas* canvas);

    PageTransitionLoader _pageTransitionLoader;
    std::unique_ptr<MenuManager> _menuManager;
    CutsceneController _cutsceneController;
    InertUIHandler _inertUI;
    IUserInterfaceHandler* _currentUIHandler = nullptr;
    Phase _currentPhase = Phase::Uninitialized;
    std::vector<Handle<SafeZoneAdjuster>> _pendingSafeZoneAdjustments;
};

} // namespace Quorvel::Game
