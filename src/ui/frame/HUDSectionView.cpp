/*
 * Opens and closes one HUD section through a flag on its animator, and gives subclasses access to
 * the game systems. The owner calls Initialize once the view is loaded; until then Systems and
 * Menus throw.
 */
#include "ui/frame/HUDSectionView.h"

#include "app/GameSystemProvider.h"
#include "content/assets/Assets.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "ui/frame/HUDController.h"
#include "ui/frame/UIController.h"

namespace Quorvel::Game {

namespace {

constexpr std::string_view IS_OPEN = "IsOpen";

} // namespace

void HUDSectionView::Describe(Type<HUDSectionView>& type)
{
    type.Base<BaseUIUnitView>().Field("animator", &HUDSectionView::_animator);
}

void HUDSectionView::OnCreate()
{
    BaseUIUnitView::OnCreate();
    if (!_animator)
        _animator = GetComponent<Animator>();
}

void HUDSectionView::Initialize(HUDController& hud, GameSystemProvider& systems)
{
    // Both pointers are set before the calls below, because overrides of
    // RegisterInteractiveElements and OnInitialized may use HUD and Systems.
    _hud = &hud;
    _systemProvider = &systems;
    SystemProviderReady();
    RegisterInteractiveElements();
    OnInitialized();
}

void HUDSectionView::Open()
{
    _animator->SetBool(IS_OPEN, true);
}

void HUDSectionView::Close()
{
    _animator->SetBool(IS_OPEN, false);
}

void HUDSectionView::DestroySelf()
{
    // HUDController creates the view with Assets::Instantiate, so it is given back through Assets
    // along with its node.
    Assets::Release(&GetNode());
}

LocalizationManager* HUDSectionView::GetLocalizationManager() const
{
    // Gives null before Initialize, where Systems would throw.
    return _systemProvider ? &_systemProvider->GetLocalization() : nullptr;
}

GameSystemProvider& HUDSectionView::Systems() const
{
    if (!_systemProvider)
        throw std::logic_error(GetNode().Name() + " was not loaded by the HUD.");
    return *_systemProvider;
}

MenuManager& HUDSectionView::Menus() const
{
    return Systems().GetUI().GetMenuManager();
}

void GameHUDSectionView::Describe(Type<GameHUDSectionView>& type)
{
    type.Base<HUDSectionView>();
}

} // namespace Quorvel::Game
