/*
 * Works out which events of a view or cell call which methods of a menu, matching names once per
 * pair of classes and keeping the answer. Cells use the same table as views, after a check that
 * the menu controls them.
 */
#include "ui/menus/MenuMetadataCache.h"

#include "ui/menus/MenuAttributes.h"

#include <algorithm>

namespace Quorvel::Game {

namespace {

bool Controls(const TypeInfo& menu, const TypeInfo& cell)
{
    // The cell's class must match exactly, but the search climbs the menu's bases, so a subclass
    // also controls what its base names.
    for (const Value& mark : menu.Marks().All())
        if (const auto* cells = mark.GetIf<ControlledCells>())
            if (std::ranges::count(cells->Classes, std::type_index(cell.Id())) > 0)
                return true;
    return menu.Base() && Controls(*menu.Base(), cell);
}

} // namespace

const std::vector<EventDelegateCache>& MenuMetadataCache::GetEventDelegateCacheForMenuView(const TypeInfo& menu,
                                                                                           const TypeInfo& view)
{
    // Map entries do not move when others are added, so references returned earlier stay valid.
    const auto [entry, isNew] = _rules.try_emplace({&menu, &view});
    // GenericPopup's ButtonClicked, for example, pairs with its view's OnButtonClickedTriggered.
    if (isNew)
        for (const MethodInfo* method : menu.Methods())
            // A method that a subclass describes again is wired once.
            if (menu.FindMethod(method->Name) == method)
                for (const std::string& name : {"On" + method->Name + "Triggered", "MR_" + method->Name})
                    if (const EventInfo* event = view.FindEvent(name))
                        entry->second.push_back({event, method});
    return entry->second;
}

const std::vector<EventDelegateCache>& MenuMetadataCache::GetEventDelegateCacheForMenuCell(const TypeInfo& menu,
                                                                                           const TypeInfo& cell)
{
    static const std::vector<EventDelegateCache> none;
    return Controls(menu, cell) ? GetEventDelegateCacheForMenuView(menu, cell) : none;
}

} // namespace Quorvel::Game
