/*
 * Describes a wanted state of the screen, stores it, and compares it with the current page. Encode
 * and Decode share one list of fields, so both use the same names in the same order.
 */
#include "ui/frame/PageStateInfo.h"

#include "app/GameSystemProvider.h"
#include "core/codec/Codec.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

#include <algorithm>

namespace Quorvel::Game {

void PageStateInfo::ListFields(auto&& fields, auto& self)
{
    // These strings are the names in the stored data; changing one would leave data already
    // written under the old name unread.
    fields("page", self.PageName);
    fields("subpage", self.SubpageName);
    fields("openMenusDisallowed", self.OpenMenusNotAllowed);
    fields.IfSet("info", self.AdditionalInfo);
}

void PageStateInfo::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool PageStateInfo::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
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
    // Both maps are sorted, as includes requires, and whole pairs are compared: {a:1} is found in
    // {a:1, b:2} but not in {a:2}.
    return std::ranges::includes(pageInfo, AdditionalInfo);
}

} // namespace Quorvel::Game
