#pragma once

#include "ui/menus/BaseMenuCell.h"
#include "ui/menus/CellProvider.h"

namespace Quorvel::Game {

/// The base of the game's cells.
class BaseGameMenuCell : public BaseMenuCell
{
public:
    static void Describe(Type<BaseGameMenuCell>& type);

protected:
    /// Throws in a cell that was never registered or handed the systems; see HasSystems.
    GameSystemProvider& Systems() const;
    bool HasSystems() const { return GetSystemProvider() != nullptr; }

    /// For any bar, star or row of stars. Does nothing without one.
    template <class Bar>
    static void SetProgressBar(const Bar& bar, float value, bool normalized)
    {
        if (!bar)
            return;
        if (normalized)
            bar->SetProgressNormalized(value);
        else
            bar->SetProgress(value);
    }
};

/// A cell that holds cells of its own.
class BaseCellProviderMenuCell : public BaseGameMenuCell, public ICellProvider
{
public:
    static void Describe(Type<BaseCellProviderMenuCell>& type);
};

} // namespace Quorvel::Game
