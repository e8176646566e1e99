#pragma once

#include "host/base/Type.h"
#include "support/game/GameTest.h"
#include "ui/frame/UIController.h"
#include "ui/menus/BaseGameMenuCell.h"
#include "ui/menus/BaseMenuView.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

/// An active menu manager with a stand-in HUD.
class MenusTest : public GameTest
{
protected:
    MenusTest()
    {
        for (const char* address : {"UI.HUD.Top", "UI.HUD.Bottom"})
            AddScreen(address, R"(<GameHUDSectionView><AnimationEventListener/><Animator controller="Motion.Page"/>
                                  </GameHUDSectionView>)");
        Systems().GetUI().Begin();
        RunFrames(2);
    }

    static MenuManager& Menus() { return Systems().GetUI().GetMenuManager(); }
    /// Long enough for a view to load and for its animation to end.
    static void Settle() { RunSeconds(0.7); }

    /// Registers a menu with a bare view.
    template <class T>
    static void AddMenu(const std::string& viewClass = "BaseMenuView", const std::string& content = {})
    {
        AddScreen(BaseMenu::ViewAddressOf(TypeOf<T>().Name()),
                  "<" + viewClass + R"(><AnimationEventListener/><Animator controller="Motion.Page"/>)" + content +
                      "</" + viewClass + ">");
    }
};

} // namespace Quorvel::Game
