/*
 * Switches between mock-up screens by a single value: the page holds it as PreviewType, and the
 * view, bound to it, turns the matching nodes on and the others off. Closing leads back to the
 * home page through the menu manager.
 */
#include "game/home/screens/MenuPreviewMenu.h"

#include "game/home/screens/BottomHUDView.h"
#include "game/home/screens/MainMenu.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void MenuPreviewMenu::Describe(Type<MenuPreviewMenu>& type)
{
    // OpenMenuPreview is simply the setter of PreviewType, so opening a preview is no more than a
    // change of that property.
    type.Base<BaseMenuPage>()
        .Property("PreviewType", &MenuPreviewMenu::PreviewType)
        .Method("OpenMenuPreview", &MenuPreviewMenu::SetPreviewType)
        .Method("CloseMenu", &MenuPreviewMenu::CloseMenu);
}

void MenuPreviewMenu::CloseMenu()
{
    // The bottom HUD may not be there, and then only its toggle is skipped. Otherwise its tab is
    // set to match the page opened below.
    if (auto* tabs = Menus().HUD().TryGetSection<BottomHUDView>())
        tabs->SetActiveTabToggle(BottomHUDView::PageType::MainMenu);
    Menus().ResetPages();
    Menus().OpenPage<MainMenu>();
}

void MenuPreviewMenuView::Describe(Type<MenuPreviewMenuView>& type)
{
    using Self = MenuPreviewMenuView;
    type.Base<BaseMenuView>()
        .Field("previews", &Self::_previews)
        .Field("characterPreview", &Self::_characterPreview)
        .Field("returnButton", &Self::_returnButton)
        .BindTo("PreviewType", &Self::SetPreviewType)
        .Method("OnPreviewClicked", &Self::OnPreviewClicked)
        .Method("OnCloseClicked", &Self::OnCloseClicked)
        .Event("OnOpenMenuPreviewTriggered", &Self::OnOpenMenuPreviewTriggered)
        .Event("OnCloseMenuTriggered", &Self::OnCloseMenuTriggered);
}

void MenuPreviewMenuView::SetPreviewType(MenuPreviewType type)
{
    // The type is the index: Duel is 1, so only _previews[1] stays on. A type beyond the end of
    // the list turns every node off.
    for (size_t index = 0; index < _previews.size(); ++index)
        _previews[index]->SetActive(index == static_cast<size_t>(type));
    _characterPreview->SetActive(type == MenuPreviewType::Duel || type == MenuPreviewType::Vote);
    // None is the dashboard itself, so there is nothing to return to from it.
    _returnButton->SetActive(type != MenuPreviewType::None);
}

} // namespace Quorvel::Game
