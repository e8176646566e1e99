/*
 * Fills a small message menu with a title and one of two texts, and runs an optional follow-up
 * when its button is pressed. The menu holds the texts as properties; the view is bound to them by
 * name and sends the click back as a signal.
 */
#include "game/closet/screens/MissingItemsMenu.h"

#include "content/localization/LocalizationManager.h"
#include "data/tunables/ParametersData.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {

void MissingItemsMenu::Describe(Type<MissingItemsMenu>& type)
{
    type.Base<BaseGameMenu>()
        .Property("Title", &MissingItemsMenu::Title)
        .Property("MainText", &MissingItemsMenu::MainText)
        .Method("ButtonClicked", &MissingItemsMenu::ButtonClicked);
}

void MissingItemsMenu::SetupMissingBaseRequirements()
{
    SetTitle(Localization()->GetStringForKey("MissingItemsMenu.Title"));
    // This text comes from the tunable parameters and not from a localization key, unlike the
    // title.
    SetMainText(GetParametersData().BaseSlotRequirementsPopupText);
}

void MissingItemsMenu::Setup(Action<> callback)
{
    SetTitle(Localization()->GetStringForKey("MissingItemsMenu.Title"));
    SetMainText(Localization()->GetStringForKey("MissingItemsMenu.MainText.MeetRequirements"));
    _callback = std::move(callback);
}

void MissingItemsMenu::ButtonClicked()
{
    // The member is emptied before the call, so the callback runs once, and one that stores a new
    // callback here does not have it wiped afterwards.
    std::exchange(_callback, {})();
    Close();
}

void MissingItemsMenuView::Describe(Type<MissingItemsMenuView>& type)
{
    using Self = MissingItemsMenuView;
    type.Base<BaseMenuView>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("textLabel", &Self::_textLabel)
        .BindTo("Title", &Self::SetTitle)
        .BindTo("MainText", &Self::SetMainText)
        .Method("OnButtonClicked", &Self::OnButtonClicked)
        .Event("OnButtonClickedTriggered", &Self::OnButtonClickedTriggered);
}

} // namespace Quorvel::Game
