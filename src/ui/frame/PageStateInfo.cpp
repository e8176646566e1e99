#include "ui/frame/PageStateInfo.h"

#include "app/GameSystemProvider.h"
#include "core/codec/Codec.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

#include <algorithm>

namespace Quorvel::Game {

void PageStateInfo::Encode(IEncoder& coder) const
{
    coder.Add("page", PageName);
    coder.Add("subpage", SubpageName);
    coder.Add("openMenusDisallowed", OpenMenusNotAllowed);
    coder.AddIfSet("info", AdditionalInfo);
}

bool PageStateInfo::Decode(IDecoder& coder)
{
    coder.Get("page", PageName);
    coder.Get("subpage", SubpageName);
    coder.Get("openMenusDisallowed", OpenMenusNotAllowed);
    coder.Get("info", AdditionalInfo);
    return true;
}

bool PageStateInfo::IsValid(const GameSystemProvider& systems) const
{
    const MenuManager& menus = systems.GetUI().GetMenuManager();
    const BaseMenuPage* page = menus.CurrentPage();
    return page && page->ClassName() == PageName &&
           (SubpageName.empty() || page->CurrentSubpageName() == SubpageName) &&
           (AdditionalInfo.empty() || MatchAdditionalInfo(page->AdditionalStateInfo())) &&
           !(OpenMenusNotAllowed && menus.IsMenuOpenOrQueued<BaseGameMenu>());
}

bool PageStateInfo::MatchAdditionalInfo(const std::map<std::string, std::string>& pageInfo) const
{
    return std::ranges::includes(pageInfo, AdditionalInfo);
}

} // namespace Quorvel::Game
