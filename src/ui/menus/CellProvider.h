#pragma once

#include "core/model/QuorBehaviour.h"
#include "ui/menus/CellData.h"

namespace Quorvel::Game {

class BaseMenuCell;

/// A named list of items with a cell for each. A provider implements the first four; the lookups follow from them.
class ICellProvider
{
public:
    virtual ~ICellProvider() = default;

    virtual std::string Name() const = 0;
    virtual int Count() const = 0;
    /// Empty outside the list.
    virtual CellData ItemAt(int index) const = 0;
    /// Null outside the list, and while the cell is loading or scrolled away.
    virtual BaseMenuCell* CellAt(int index) const = 0;
    /// The list's own item, also where ItemAt holds it back.
    virtual CellData ListedItemAt(int index) const { return ItemAt(index); }

    /// -1 when it is not in the list.
    virtual int GetIndexOf(const CellData& item) const;

    template <class TData>
    std::optional<TData> GetItemAt(int index) const
    {
        return ItemAt(index).TryAs<TData>();
    }
    template <class TCell = BaseMenuCell>
    TCell* GetCellAt(int index) const
    {
        return dynamic_cast<TCell*>(CellAt(index));
    }
    template <class TCell = BaseMenuCell>
    TCell* GetCellFor(const CellData& item) const
    {
        return GetCellAt<TCell>(GetIndexOf(item));
    }
    /// The cell of the first item that is a TItem and meets the condition.
    template <class TCell, class TItem, std::predicate<const TItem&> Condition>
    TCell* GetCellFor(Condition condition) const
    {
        for (int index = 0; index < Count(); ++index)
            if (const auto item = ListedItemAt(index).TryAs<TItem>(); item && condition(*item))
                return GetCellAt<TCell>(index);
        return nullptr;
    }
};

/// The base of the components that hold cells.
class BaseCellProvider : public QuorBehaviour, public ICellProvider
{
public:
    static void Describe(Type<BaseCellProvider>& type);
};

} // namespace Quorvel::Game
