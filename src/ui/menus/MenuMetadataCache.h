#pragma once

#include "host/base/TypeInfo.h"

#include <map>

namespace Quorvel::Game {

/// One wiring rule: an event of a view or cell, and the menu's method that answers it.
struct EventDelegateCache
{
    const EventInfo* Event;
    const MethodInfo* Handler;
};

/// Pairs a menu's described method M with the events "OnMTriggered" and "MR_M" of its view and of the cells it
/// controls.
class MenuMetadataCache
{
public:
    const std::vector<EventDelegateCache>& GetEventDelegateCacheForMenuView(const TypeInfo& menu, const TypeInfo& view);
    /// Empty unless the menu names the cell's class with ControlsCell.
    const std::vector<EventDelegateCache>& GetEventDelegateCacheForMenuCell(const TypeInfo& menu, const TypeInfo& cell);

private:
    std::map<std::pair<const TypeInfo*, const TypeInfo*>, std::vector<EventDelegateCache>> _rules;
};

} // namespace Quorvel::Game
