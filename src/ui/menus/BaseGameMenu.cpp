/*
 * Looks things up on demand: the tutorial root comes from the view and is null while there is
 * none, and the data getters go through Systems(), which throws if the menu has none.
 */
#include "ui/menus/BaseGameMenu.h"

#include "app/GameSystemProvider.h"
#include "host/base/Type.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

void BaseGameMenu::Describe(Type<BaseGameMenu>& type)
{
    type.Base<BaseMenu>();
}

Node* BaseGameMenu::TutorialRoot() const
{
    return View() ? &View()->GetNode() : nullptr;
}

const ParametersData& BaseGameMenu::GetParametersData() const
{
    return Systems().GetParametersData();
}

const GameConfig& BaseGameMenu::GetConfig() const
{
    return Systems().GetConfig();
}

} // namespace Quorvel::Game
