#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

/// The server no longer takes this version. Every way out leads to the store.
class UpdateGameMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<UpdateGameMenu>& type);

    bool CloseOnBackgroundTap() const override { return false; }

private:
    void Update();
};

class UpdateGameMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<UpdateGameMenuView>& type);

private:
    void OnUpdateClicked() { OnUpdateTriggered(); }

    Signal<> OnUpdateTriggered;
};

} // namespace Quorvel::Game
