/*
 * Gives the scroll tests a shared fixture and a cell that records its number, so that lists can be
 * checked by what their cells hold. The fixture registers the types before a test loads its
 * layout, and names a template, Test.Cell, for cells 100 tall.
 */
#pragma once

#include "app/RegisterTypes.h"
#include "host/base/Type.h"
#include "support/Finger.h"
#include "support/HostTest.h"
#include "ui/menus/BaseMenuCell.h"

namespace Quorvel::Game {

/// Shows a number, and counts what is done to it.
struct NumberCell : BaseMenuCell
{
    static void Describe(Type<NumberCell>& type) { type.Base<BaseMenuCell>(); }

    void InitializeWithoutView(const CellData& data) override
    {
        BaseMenuCell::InitializeWithoutView(data);
        Number = data.As<int>();
        ++Fills;
    }
    void OnRefreshed() override { ++Refreshes; }

    // Stays at -1 until the cell is given a number.
    int Number = -1;
    int Fills = 0;
    int Refreshes = 0;
};

class ScrollTest : public HostTest
{
protected:
    static constexpr Vec2 Middle{540, 960};

    ScrollTest()
    {
        RegisterGameTypes();
        Register<NumberCell>();
        AddScreen("Test.Cell", "<NumberCell height='100'/>");
    }

    static std::vector<int> NumbersUnder(std::string_view path)
    {
        std::vector<int> numbers;
        for (const NumberCell* cell : NodeAt(path).GetComponentsInChildren<NumberCell>())
            numbers.push_back(cell->Number);
        return numbers;
    }
};

} // namespace Quorvel::Game
