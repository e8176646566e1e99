/*
 * Holds the common part of the tutorial menus: the title, the text and the OK button. Setup fills
 * the menu, and the title reaches the view's label through the property name "Title", which must
 * be the same in both Describe methods. The view turns a click into a signal.
 */
#include "game/tutorial/screens/BaseTutorialMenu.h"

#include "game/tutorial/records/TutorialProfile.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void BaseTutorialMenu::Describe(Type<BaseTutorialMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::Tutorials})
        .Property("Title", &BaseTutorialMenu::Title)
        .Property("Text", &BaseTutorialMenu::Text)
        .Method("OkClicked", &BaseTutorialMenu::OkClicked);
}

void BaseTutorialMenu::Setup(std::shared_ptr<TutorialProfile> profile, Action<> callback, bool isRerun)
{
    _profile = std::move(profile);
    // Reads the member, because the parameter has just been moved from.
    SetTitle(_profile->Title);
    _isRerun = isRerun;
    _callback = std::move(callback);
}

void BaseTutorialMenu::OkClicked()
{
    // Runs before Close, so the callback still finds the menu open.
    _callback();
    Close();
}

void BaseTutorialMenuView::Describe(Type<BaseTutorialMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Field("titleLabel", &BaseTutorialMenuView::_titleLabel)
        .BindTo("Title", &BaseTutorialMenuView::SetTitle)
        .Method("OnOkClicked", &BaseTutorialMenuView::OnOkClicked)
        .Event("OnOkClickedTriggered", &BaseTutorialMenuView::OnOkClickedTriggered);
}

} // namespace Quorvel::Game
