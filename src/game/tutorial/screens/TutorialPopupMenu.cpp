/*
 * Ties the popup to its view: the menu holds the title, the text and the closing callback, and the
 * view's SetText gets Text through a binding that goes by the property's name.
 */
#include "game/tutorial/screens/TutorialPopupMenu.h"

#include "game/tutorial/records/TutorialProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void TutorialPopupMenu::Describe(Type<TutorialPopupMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Property("Title", &TutorialPopupMenu::Title)
        .Property("Text", &TutorialPopupMenu::Text)
        .Method("OkClicked", &TutorialPopupMenu::OkClicked);
}

void TutorialPopupMenu::Setup(const TutorialProfile& profile, Action<> onClosed)
{
    SetTitle(profile.Title);
    _onClosed = std::move(onClosed);
}

void TutorialPopupMenuView::Describe(Type<TutorialPopupMenuView>& type)
{
    type.Base<BaseTutorialMenuView>()
        .Field("textLabel", &TutorialPopupMenuView::_textLabel)
        .BindTo("Text", &TutorialPopupMenuView::SetText);
}

void TutorialPopupMenuView::SetText(const std::string& text)
{
    _textLabel->SetText(text);
    // An empty text switches the label's node off, and a later one that isn't empty switches it on
    // again.
    _textLabel->GetNode().SetActive(!text.empty());
}

} // namespace Quorvel::Game
