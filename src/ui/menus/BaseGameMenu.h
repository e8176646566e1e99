/*
 * Extends BaseMenu with the view's node as a root for tutorials, and gives derived menus short
 * access to parameters and configuration.
 */
#pragma once

#include "ui/frame/ITutorialPanel.h"
#include "ui/menus/BaseMenu.h"

namespace Quorvel::Game {

class GameConfig;
class ParametersData;

/// The base of the game's popups.
class BaseGameMenu : public BaseMenu, public ITutorialPanel
{
public:
    static void Describe(Type<BaseGameMenu>& type);

    Node* TutorialRoot() const override;

protected:
    const ParametersData& GetParametersData() const;
    const GameConfig& GetConfig() const;
};

} // namespace Quorvel::Game
