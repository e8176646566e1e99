#pragma once

#include "game/closet/screens/ShopBaseTabView.h"
#include "game/closet/screens/ShopMenu.h"

namespace Quorvel::Host {
class ScrollView;
}

namespace Quorvel::Game {

class CellContainer;
class CellData;
class FilterCounter;
class QuorBaseToggle;
class QuorToggleGroup;

/// One group of choices in the filters tab, with a count of those that are on.
class ShopFilterSection final : public QuorBehaviour
{
public:
    static void Describe(Type<ShopFilterSection>& type);

    void Initialize(ShopMenuView& view);
    /// A section without options is hidden.
    void SetOptions(const std::vector<CellData>& options);
    void SetChosen(const std::vector<std::string>& names);
    std::vector<std::string> Chosen() const;
    void SetCount(int count);

    /// With the number of choices that are on.
    Signal<int> OnChanged;

private:
    void OnTogglesChanged(int count);

    Handle<CellContainer> _container;
    Handle<QuorToggleGroup> _toggleGroup;
    Handle<FilterCounter> _counter;
};

/// The closet's filters. Its toggles are set from the menu's record as it opens, and written back when applied.
class ShopFiltersTab final : public ShopBaseTabView
{
public:
    static void Describe(Type<ShopFiltersTab>& type);

    void Initialize(ShopMenuView& parentView) override;
    void Open() override;
    void UpdateFilters(std::shared_ptr<ShopFilters> filters);
    void UpdateFilterCounter(const ShopMenu::FilterCounts& counts);
    void ApplyClicked();
    /// Leaves the record as it is.
    void DeselectAllToggles();

private:
    void ShowOptions();
    void ShowNextSection();
    void FillSection(int index);
    void SetUnwornFilter(bool isOn);
    void ShowUnworn(bool isOn);
    void OnTypesChanged(int count);

    Handle<ShopFilterSection> _types;
    Handle<ShopFilterSection> _colourSets;
    Handle<ShopFilterSection> _materials;
    Handle<ShopFilterSection> _patterns;
    Handle<Node> _typeFilterNewBadge;
    Handle<Node> _unwornFilterSection;
    Handle<QuorBaseToggle> _unwornToggle;
    Handle<FilterCounter> _unwornFilterCounter;
    Handle<ScrollView> _scroll;
    std::shared_ptr<ShopFilters> _filtersRef;
    static constexpr int SectionCount = 4;
    /// The sections given the tiles of the latest filters, in the order types, colours, materials, patterns.
    int _sectionsFilled = SectionCount;
};

} // namespace Quorvel::Game
