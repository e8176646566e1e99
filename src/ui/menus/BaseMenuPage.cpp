/*
 * Lets a page reopen only when CanBeReopened allows it, and moves or reads its view's place among
 * its siblings.
 */
#include "ui/menus/BaseMenuPage.h"

#include "host/base/Type.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

void BaseMenuPage::Describe(Type<BaseMenuPage>& type)
{
    type.Base<BaseGameMenu>();
}

void BaseMenuPage::Reopen()
{
    if (CanBeReopened())
        OnReopen();
}

void BaseMenuPage::Reorder(int newSiblingIndex)
{
    if (!View())
        return;
    if (newSiblingIndex == -1)
        View()->GetNode().SetAsLastSibling();
    else
        View()->GetNode().SetSiblingIndex(newSiblingIndex);
}

std::optional<int> BaseMenuPage::TryGetSiblingIndex() const
{
    // Having no view gives nullopt, which callers can tell apart from a real index such as 0.
    return View() ? std::optional(View()->GetNode().SiblingIndex()) : std::nullopt;
}

} // namespace Quorvel::Game
