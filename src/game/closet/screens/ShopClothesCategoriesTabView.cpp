/*
 * Runs the closet tab that lists the categories along with the challenge's tags and requirements.
 * Headings that scroll out of the list are mirrored in a bar at its top or bottom, through
 * listeners registered in Initialize. Tags and requirements are pushed in from outside and fill a
 * fixed set of widgets, by way of a free function that can fill any other set of requirement
 * labels too.
 */
#include "game/closet/screens/ShopClothesCategoriesTabView.h"

#include "data/progression/ChallengeRequirement.h"
#include "game/closet/screens/ShopMenuView.h"
#include "game/closet/screens/TagElement.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/utility/RequirementLabel.h"

namespace Quorvel::Game {

namespace {

// Shows the bar for a pinned element and hides it for null.
void Pin(Node& bar, const StickyElement* sticky)
{
    bar.SetActive(sticky != nullptr);
    // The cast gives null for a null element and for one that is not a category header; the bar's
    // text then stays as it was.
    if (const auto* header = dynamic_cast<const StickyShopCategoryHeader*>(sticky))
        bar.GetComponentInChildren<Label>()->SetText(header->Header());
}

} // namespace

void StickyShopCategoryHeader::Describe(Type<StickyShopCategoryHeader>& type)
{
    type.Base<StickyElement>().Field("label", &StickyShopCategoryHeader::_label);
}

std::string StickyShopCategoryHeader::Header() const
{
    // A header without a label yields an empty string.
    return _label ? _label->Text() : std::string();
}

void ShopClothesCategoriesTabView::Describe(Type<ShopClothesCategoriesTabView>& type)
{
    using Self = ShopClothesCategoriesTabView;
    type.Base<ShopBaseTabView>()
        .Field("clothesCategoryContainer", &Self::ClothesCategoryContainer)
        .Field("styleCategoryContainer", &Self::StyleCategoryContainer)
        .Field("categoriesScroll", &Self::_categoriesScroll)
        .Field("topSticky", &Self::_topSticky)
        .Field("bottomSticky", &Self::_bottomSticky)
        .Field("tags", &Self::_tags)
        .Field("requirementsSection", &Self::_requirementsSection)
        .Field("requirementLabels", &Self::_requirementLabels);
}

void ShopClothesCategoriesTabView::Initialize(ShopMenuView& parentView)
{
    using Self = ShopClothesCategoriesTabView;
    // The base stores the parent view, which SetTags later needs in order to reach the
    // localization.
    ShopBaseTabView::Initialize(parentView);
    ClothesCategoryContainer->Initialize(&parentView);
    StyleCategoryContainer->Initialize(&parentView);
    _categoriesScroll->SetVerticalStickyListeners({this, &Self::AttachTopSticky}, {this, &Self::AttachBottomSticky},
                                                  {this, &Self::DetachStickies});
}

void ShopClothesCategoriesTabView::SetTags(const std::vector<std::string>& tags)
{
    // Must come after Initialize, since Localization() reads the parent view.
    TagElement::Fill(_tags, TagElement::DataFor(tags, Localization()));
}

void ShopClothesCategoriesTabView::SetRequirements(const ShopMenu::RequirementStates& requirements)
{
    // An empty list hides the whole section, and the call below then hides the single labels as
    // well. The count it returns is not needed here.
    _requirementsSection->SetActive(!requirements.empty());
    ShowRequirements(_requirementLabels, requirements);
}

void ShopClothesCategoriesTabView::AttachTopSticky(StickyElement* sticky)
{
    Pin(*_topSticky, sticky);
}

void ShopClothesCategoriesTabView::AttachBottomSticky(StickyElement* sticky)
{
    Pin(*_bottomSticky, sticky);
}

void ShopClothesCategoriesTabView::DetachStickies()
{
    // Null is the signal to hide, so both bars go through the same path as when they are pinned.
    AttachTopSticky(nullptr);
    AttachBottomSticky(nullptr);
}

// Walks the labels and not the requirements. With three labels and two requirements, one of them
// met, the first two labels are shown, the third is hidden and the result is 1. A requirement
// beyond the last label is neither shown nor counted.
int ShowRequirements(const std::vector<Handle<RequirementLabel>>& labels,
                     const ShopMenu::RequirementStates& requirements)
{
    int unmet = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->GetNode().SetActive(i < requirements.size());
        if (i >= requirements.size())
            continue;
        labels[i]->Initialize(requirements[i].Requirement.DisplayName(), requirements[i].IsMet);
        unmet += requirements[i].IsMet ? 0 : 1;
    }
    return unmet;
}

} // namespace Quorvel::Game
