/*
 * Finds an item by a linear search that compares cell keys, so among duplicates the lowest index
 * wins.
 */
#include "ui/menus/CellProvider.h"

#include "host/base/Type.h"

namespace Quorvel::Game {

int ICellProvider::GetIndexOf(const CellData& item) const
{
    for (int index = 0; index < Count(); ++index)
        if (ItemAt(index) == item)
            return index;
    return -1;
}

void BaseCellProvider::Describe(Type<BaseCellProvider>& type)
{
    type.Base<QuorBehaviour>();
}

} // namespace Quorvel::Game
