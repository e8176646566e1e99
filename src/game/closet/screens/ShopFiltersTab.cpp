/*
 * Lets the player pick filters by toggles and moves the choices between those toggles and a shared
 * filter record. UpdateFilters takes a new record and fills the four sections with its options,
 * one per frame while the tab is hidden; Open completes what is left and then sets the toggles
 * from the record. ApplyClicked writes the four lists back, while the unworn toggle writes to the
 * record at once. The sections know nothing of the record: they deal in option names and report
 * how many are on. UpdateFilters has to come before Open, which reads the record.
 */
#include "game/closet/screens/ShopFiltersTab.h"

#include "core/prefs/GamePrefs.h"
#include "game/closet/screens/FilterCounter.h"
#include "game/closet/screens/ShopChoiceCell.h"
#include "game/closet/screens/ShopMenuView.h"
#include "host/base/Type.h"
#include "host/ui/ScrollView.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorBaseToggle.h"
#include "ui/widgets/controls/QuorToggleGroup.h"

namespace Quorvel::Game {

namespace {

// Options come boxed as one of two types. The subcategory type is tried first, and anything else
// must be a FilterElementData. The name found here is what SetChosen compares and what Chosen
// returns, so both sides of the record use the same text.
std::string NameOf(const CellData& option)
{
    if (const auto type = option.TryAs<ShopSubcategoryData>())
        return type->Subcategory;
    return option.As<FilterElementData>().Name;
}

std::vector<CellData> Boxed(const auto& options)
{
    return std::vector<CellData>(options.begin(), options.end());
}

} // namespace

void ShopFilterSection::Describe(Type<ShopFilterSection>& type)
{
    type.Base<QuorBehaviour>()
        .Field("container", &ShopFilterSection::_container)
        .Field("toggleGroup", &ShopFilterSection::_toggleGroup)
        .Field("counter", &ShopFilterSection::_counter);
}

void ShopFilterSection::Initialize(ShopMenuView& view)
{
    const auto joinGroup = [this](int, BaseMenuCell& cell, const CellData&) {
        dynamic_cast<ShopChoiceCell&>(cell).AddToGroup(*_toggleGroup);
    };
    // Added before the container is initialized, so that tiles join the toggle group as they are
    // set up and the group can count them.
    _container->AddCustomSetupAction({this, joinGroup});
    _container->Initialize(&view);
    _toggleGroup->OnTogglesChanged += {this, &ShopFilterSection::OnTogglesChanged};
}

void ShopFilterSection::SetOptions(const std::vector<CellData>& options)
{
    // An empty list leaves the old tiles in the container and merely hides the section, which is
    // why Chosen checks whether the node is active.
    GetNode().SetActive(!options.empty());
    if (!options.empty())
        _container->UpdateList(options);
}

void ShopFilterSection::SetChosen(const std::vector<std::string>& names)
{
    for (int i = 0; i < _container->Count(); ++i)
        if (auto* cell = _container->GetCellAt<ShopChoiceCell>(i))
            cell->SetSelected(std::ranges::count(names, NameOf(cell->BaseData())) > 0);
    // Counts the tiles that ended up selected, not the names given. With names A and B but tiles
    // for B and C, the counter shows 1. For a hidden section it shows 0.
    SetCount(static_cast<int>(Chosen().size()));
}

std::vector<std::string> ShopFilterSection::Chosen() const
{
    std::vector<std::string> names;
    // A hidden section still has the cells of an earlier category.
    if (!GetNode().ActiveSelf())
        return names;
    for (int i = 0; i < _container->Count(); ++i)
        if (const auto* cell = _container->GetCellAt<ShopChoiceCell>(i); cell && cell->IsSelected())
            names.push_back(NameOf(cell->BaseData()));
    return names;
}

void ShopFilterSection::SetCount(int count)
{
    _counter->UpdateCounterLabel(count);
}

void ShopFilterSection::OnTogglesChanged(int count)
{
    // The section's own counter is updated before listeners are told.
    SetCount(count);
    OnChanged(count);
}

void ShopFiltersTab::Describe(Type<ShopFiltersTab>& type)
{
    type.Base<ShopBaseTabView>()
        .Field("types", &ShopFiltersTab::_types)
        .Field("colourSets", &ShopFiltersTab::_colourSets)
        .Field("materials", &ShopFiltersTab::_materials)
        .Field("patterns", &ShopFiltersTab::_patterns)
        .Field("typeFilterNewBadge", &ShopFiltersTab::_typeFilterNewBadge)
        .Field("unwornFilterSection", &ShopFiltersTab::_unwornFilterSection)
        .Field("unwornToggle", &ShopFiltersTab::_unwornToggle)
        .Field("unwornFilterCounter", &ShopFiltersTab::_unwornFilterCounter)
        .Field("scroll", &ShopFiltersTab::_scroll)
        .Method("SetUnwornFilter", &ShopFiltersTab::SetUnwornFilter);
}

void ShopFiltersTab::Initialize(ShopMenuView& parentView)
{
    ShopBaseTabView::Initialize(parentView);
    for (const auto& section : {_types, _colourSets, _materials, _patterns})
        section->Initialize(parentView);
    _types->OnChanged += {this, &ShopFiltersTab::OnTypesChanged};
    // The badge stays until a type has been chosen once, which OnTypesChanged records in the
    // preferences.
    _typeFilterNewBadge->SetActive(!GamePrefs::GetBool(GamePrefsParameter::ShopMenuSubcategoryFilterNewSeen));
}

void ShopFiltersTab::Open()
{
    // The tiles must exist before SetChosen, which goes through the cells and would find nothing
    // to select in a section not yet filled.
    ShowOptions();
    ShopBaseTabView::Open();
    _scroll->SetVerticalNormalizedPosition(1);
    ShowUnworn(_filtersRef->IsUnworn());
    _types->SetChosen(_filtersRef->Subcategories()->Items());
    _colourSets->SetChosen(_filtersRef->ColourSets()->Items());
    _materials->SetChosen(_filtersRef->Materials()->Items());
    _patterns->SetChosen(_filtersRef->Patterns()->Items());
}

void ShopFiltersTab::UpdateFilters(std::shared_ptr<ShopFilters> filters)
{
    _filtersRef = std::move(filters);
    _unwornFilterSection->SetActive(_filtersRef->IsClothingItem());
    // Starts the filling over, because the tiles still shown belong to the previous record. A
    // value of SectionCount means that nothing is left to fill.
    _sectionsFilled = 0;
    if (IsShown())
        return ShowOptions();
    // Behind the list a section's tiles are made in a frame of their own, not all in the one that fills the list, and
    // still early enough that their icons have come by the time the tab opens.
    CancelInvoke({this, &ShopFiltersTab::ShowNextSection});
    // Any call still waiting from an earlier record was cancelled first; otherwise two chains
    // would run together and fill two sections in a frame.
    Invoke({this, &ShopFiltersTab::ShowNextSection}, 0);
}

// Finishes at once whatever the frame-by-frame filling has not reached. With one section filled it
// does sections 1, 2 and 3; with all four filled it changes nothing, so Open can call it each time
// without remaking tiles.
void ShopFiltersTab::ShowOptions()
{
    CancelInvoke({this, &ShopFiltersTab::ShowNextSection});
    while (_sectionsFilled < SectionCount)
        FillSection(_sectionsFilled++);
}

// Fills one section and books itself again while some remain. From zero that makes four calls, and
// the fourth books no more.
void ShopFiltersTab::ShowNextSection()
{
    if (_sectionsFilled < SectionCount)
        FillSection(_sectionsFilled++);
    if (_sectionsFilled < SectionCount)
        Invoke({this, &ShopFiltersTab::ShowNextSection}, 0);
}

void ShopFiltersTab::FillSection(int index)
{
    // The order has to agree with SectionCount, since the counter is used directly as the index;
    // patterns take index 3 through the default.
    switch (index) {
    case 0:
        return _types->SetOptions(Boxed(*_filtersRef->AvailableSubcategories()));
    case 1:
        return _colourSets->SetOptions(Boxed(*_filtersRef->AvailableColourSets()));
    case 2:
        return _materials->SetOptions(Boxed(*_filtersRef->AvailableMaterials()));
    default:
        return _patterns->SetOptions(Boxed(*_filtersRef->AvailablePatterns()));
    }
}

void ShopFiltersTab::UpdateFilterCounter(const ShopMenu::FilterCounts& counts)
{
    // A filter type that is absent from the counts keeps the number its counter already shows.
    for (const auto& [type, count] : counts) {
        switch (type) {
        case ShopFilters::FilterType::Unworn:
            _unwornFilterCounter->UpdateCounterLabel(count);
            break;
        case ShopFilters::FilterType::Type:
            _types->SetCount(count);
            break;
        case ShopFilters::FilterType::Colors:
            _colourSets->SetCount(count);
            break;
        case ShopFilters::FilterType::Materials:
            _materials->SetCount(count);
            break;
        case ShopFilters::FilterType::Patterns:
            _patterns->SetCount(count);
            break;
        }
    }
}

// Writes the record and no more; the item list is reloaded by ShopMenu::ApplyFilters. The unworn
// choice is not written here because SetUnwornFilter has already stored it. A hidden section gives
// an empty list, so choices from an earlier category do not carry over.
void ShopFiltersTab::ApplyClicked()
{
    // No toggle stands for the item that a requirement asked for.
    _filtersRef->ItemIds()->Clear();
    _filtersRef->SetSubcategories(std::make_shared<ShopFilters::Texts>(_types->Chosen()));
    _filtersRef->SetMaterials(std::make_shared<ShopFilters::Texts>(_materials->Chosen()));
    _filtersRef->SetPatterns(std::make_shared<ShopFilters::Texts>(_patterns->Chosen()));
    _filtersRef->SetColourSets(std::make_shared<ShopFilters::Texts>(_colourSets->Chosen()));
}

void ShopFiltersTab::DeselectAllToggles()
{
    for (const auto& section : {_types, _colourSets, _materials, _patterns})
        section->SetChosen({});
    // ShowUnworn rather than SetUnwornFilter, because the latter would write to the record.
    ShowUnworn(false);
}

void ShopFiltersTab::SetUnwornFilter(bool isOn)
{
    _filtersRef->SetIsUnworn(isOn);
    ShowUnworn(isOn);
}

void ShopFiltersTab::ShowUnworn(bool isOn)
{
    // Set without notice, so that showing the record's state does not pass for a tap by the
    // player.
    _unwornToggle->SetIsOnWithoutNotify(isOn);
    _unwornFilterCounter->UpdateCounterLabel(isOn ? 1 : 0);
}

void ShopFiltersTab::OnTypesChanged(int count)
{
    // Clearing the types is not taken as having used the filter, so a count of 0 leaves the badge.
    // Once it is hidden, the preference is not written again.
    if (count == 0 || !_typeFilterNewBadge->ActiveSelf())
        return;
    _typeFilterNewBadge->SetActive(false);
    GamePrefs::SetBool(GamePrefsParameter::ShopMenuSubcategoryFilterNewSeen, true);
}

} // namespace Quorvel::Game
