/*
 * Describes a title-only menu and its view; the name "Title" joins the property to its setter, so
 * both places must spell it alike.
 */
#include "ui/menus/EmptyPageMenu.h"

#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void EmptyPageMenu::Describe(Type<EmptyPageMenu>& type)
{
    type.Base<BaseGameMenu>().Property("Title", &EmptyPageMenu::Title);
}

void EmptyPageMenuView::Describe(Type<EmptyPageMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Field("titleLabel", &EmptyPageMenuView::_titleLabel)
        .BindTo("Title", &EmptyPageMenuView::SetTitle);
}

} // namespace Quorvel::Game
