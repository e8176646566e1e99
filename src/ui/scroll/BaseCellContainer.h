#pragma once

#include "host/base/Signal.h"
#include "ui/menus/CellProvider.h"

#include <ranges>
#include <vector>

namespace Quorvel::Game {

class BaseMenuView;

/// What the two containers share. One sits on the parent of its cells, which are all made from one screen file.
class BaseCellContainer : public BaseCellProvider
{
public:
    using SetupAction = Action<int, BaseMenuCell&, const CellData&>;

    static void Describe(Type<BaseCellContainer>& type);

    Signal<> OnListUpdated;

    /// Cells are made only from here on, and register with the view. Only the first call of these counts.
    void Initialize(BaseMenuView* view);
    void InitializeWithoutView() { Initialize(nullptr); }
    bool IsReady() const { return _isReady; }

    /// Runs on each cell after it has been given an item, with the item's index.
    void AddCustomSetupAction(SetupAction action) { _customSetupActions.push_back(std::move(action)); }

    /// The node's name unless the file gives another.
    std::string Name() const override;

protected:
    template <class List>
    static std::vector<CellData> Boxed(const List& list)
    {
        std::vector<CellData> items;
        if constexpr (std::ranges::sized_range<const List>)
            items.reserve(std::ranges::size(list));
        for (const auto& item : list)
            items.emplace_back(item);
        return items;
    }

    void OnCreate() override;
    virtual void OnReady() = 0;

    BaseMenuView* View() const { return _view; }
    const std::string& CellTemplate() const { return _cellTemplate; }
    /// The cell on a node made from the template. Anything else is reported, and destroyed.
    BaseMenuCell* CellOf(Node* instance) const;
    /// An exception from the cell is logged and goes no further.
    void Fill(BaseMenuCell& cell, int index, const CellData& item);

private:
    std::string _name;
    std::string _cellTemplate;
    Handle<BaseMenuView> _view;
    bool _isReady = false;
    std::vector<SetupAction> _customSetupActions;
};

} // namespace Quorvel::Game
