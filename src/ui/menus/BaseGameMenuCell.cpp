/*
 * Describes the two cell bases and guards access to the game's systems: a missing provider becomes
 * an exception that names the cell's node path, not a null dereference.
 */
#include "ui/menus/BaseGameMenuCell.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

void BaseGameMenuCell::Describe(Type<BaseGameMenuCell>& type)
{
    type.Base<BaseMenuCell>();
}

GameSystemProvider& BaseGameMenuCell::Systems() const
{
    if (!HasSystems())
        throw std::logic_error(GetNode().Path() + " needs the game's systems, but was never registered with a view.");
    return *GetSystemProvider();
}

void BaseCellProviderMenuCell::Describe(Type<BaseCellProviderMenuCell>& type)
{
    type.Base<BaseGameMenuCell>();
}

} // namespace Quorvel::Game
