#pragma once

#include "content/localization/BaseUIUnitView.h"
#include "ui/frame/ITutorialPanel.h"
#include "ui/menus/IPanel.h"

namespace Quorvel::Host {
class Animator;
}

namespace Quorvel::Game {

class GameSystemProvider;
class HUDController;
class MenuManager;

/// The component on the root of "UI.HUD.Top" or "UI.HUD.Bottom". Its animator has the flag "IsOpen".
class HUDSectionView : public BaseUIUnitView, public IPanel
{
public:
    static void Describe(Type<HUDSectionView>& type);

    void Initialize(HUDController& hud, GameSystemProvider& systems);
    bool IsInitialized() const { return _isInitialized; }
    void Open() override;
    void Close() override;
    void DestroySelf();

    LocalizationManager* GetLocalizationManager() const override;

protected:
    void OnCreate() override;
    /// The place for `HUD().RegisterInteractiveElement`.
    virtual void RegisterInteractiveElements() {}
    /// An override calls this too.
    virtual void OnInitialized() { _isInitialized = true; }

    /// These three throw before Initialize.
    HUDController& HUD() const { return *_hud; }
    GameSystemProvider& Systems() const;
    MenuManager& Menus() const;

    /// Unless the file says otherwise, the one on this node.
    Handle<Animator> _animator;

private:
    Handle<HUDController> _hud;
    GameSystemProvider* _systemProvider = nullptr;
    bool _isInitialized = false;
};

/// A section in which the tutorial can find elements.
class GameHUDSectionView : public HUDSectionView, public ITutorialPanel
{
public:
    static void Describe(Type<GameHUDSectionView>& type);

    Node* TutorialRoot() const override { return &GetNode(); }
};

} // namespace Quorvel::Game
