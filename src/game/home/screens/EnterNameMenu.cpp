/*
 * The view sends out whatever its input field holds when the player confirms, and the menu decides
 * what becomes of a name. An acceptable one goes to the player controller and the menu closes; a
 * refused one leads to a popup that gives the reason, with the menu still open beneath it.
 */
#include "game/home/screens/EnterNameMenu.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/PlayerController.h"
#include "host/base/Type.h"
#include "host/base/Unicode.h"
#include "host/ui/TextField.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorvel::Game {

void EnterNameMenu::Describe(Type<EnterNameMenu>& type)
{
    type.Base<BaseGameMenu>().Method("NameConfirmed", &EnterNameMenu::NameConfirmed);
}

void EnterNameMenu::NameConfirmed(const std::string& name)
{
    // The return key still reaches the field under a refusal.
    if (!IsFullyOpen())
        return;

    // The checks run on a decoded copy without white space, so "Ann Lee" is tested as "AnnLee" and
    // passes, while the name stored below keeps its space.
    std::u32string letters = Unicode::Decode(name);
    std::erase_if(letters, Unicode::IsWhiteSpace);
    // A name that is empty or nothing but spaces counts as giving up: the menu closes and the old
    // name stays.
    if (letters.empty())
        return Close();
    // One other character is enough to refuse, so "Ann-Lee" fails on its hyphen.
    if (!std::ranges::all_of(letters, [](char32_t each) { return Unicode::IsLetter(each) || Unicode::IsDigit(each); }))
        return Refuse("EnterNameMenu.InvalidName", {});
    // With the spaces gone, a word spelled out as separate letters is tested as one. The detector
    // exists once OnViewLoaded has run, and the words it finds are listed in the refusal.
    if (std::vector<std::string> words; _profanityDetector->ContainsProfanity(Unicode::Encode(letters), words))
        return Refuse("EnterNameMenu.InappropriateName", fmt::format("{}", fmt::join(words, ", ")));

    Systems().GetPlayerController().ChangePlayerName(name);
    Close();
}

void EnterNameMenu::Refuse(const std::string& reasonKey, const std::string& details)
{
    const LocalizationManager& texts = Systems().GetLocalization();
    // One key yields both texts: "EnterNameMenu.InvalidName" becomes
    // "EnterNameMenu.InvalidName.Title" and "EnterNameMenu.InvalidName.Text", the latter formatted
    // with the details.
    Menus().OpenMenu<GenericPopup>()->Setup(texts.GetStringForKey(reasonKey + ".Title"),
                                            texts.GetFormattedStringForKey(reasonKey + ".Text", details),
                                            texts.GetStringForKey("Common.OkayButton"));
}

void EnterNameMenuView::Describe(Type<EnterNameMenuView>& type)
{
    type.Base<BaseMenuView>()
        .Field("inputField", &EnterNameMenuView::_inputField)
        .Method("OnConfirmClicked", &EnterNameMenuView::OnConfirmClicked)
        .Event("OnNameConfirmedTriggered", &EnterNameMenuView::OnNameConfirmedTriggered);
}

void EnterNameMenuView::OnConfirmClicked()
{
    OnNameConfirmedTriggered(_inputField->Text());
}

} // namespace Quorvel::Game
