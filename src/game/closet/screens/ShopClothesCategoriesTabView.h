#pragma once

#include "game/closet/screens/ShopBaseTabView.h"
#include "game/closet/screens/ShopMenu.h"
#include "ui/scroll/StickyScrollRect.h"

namespace Quorvel::Game {

class CellContainer;
class RequirementLabel;
class TagElement;

/// A section's heading, which is pinned to the edge of the list that it has left by.
class StickyShopCategoryHeader final : public StickyElement
{
public:
    static void Describe(Type<StickyShopCategoryHeader>& type);

    std::string Header() const;

private:
    Handle<Label> _label;
};

/// The closet's first tab: what the challenge asks for, and the way into each category.
class ShopClothesCategoriesTabView final : public ShopBaseTabView
{
public:
    static void Describe(Type<ShopClothesCategoriesTabView>& type);

    void Initialize(ShopMenuView& parentView) override;
    void SetTags(const std::vector<std::string>& tags);
    void SetRequirements(const ShopMenu::RequirementStates& requirements);

    Handle<CellContainer> ClothesCategoryContainer;
    Handle<CellContainer> StyleCategoryContainer;

private:
    void AttachTopSticky(StickyElement* sticky);
    void AttachBottomSticky(StickyElement* sticky);
    void DetachStickies();

    Handle<StickyScrollRect> _categoriesScroll;
    Handle<Node> _topSticky;
    Handle<Node> _bottomSticky;
    std::vector<Handle<TagElement>> _tags;
    Handle<Node> _requirementsSection;
    std::vector<Handle<RequirementLabel>> _requirementLabels;
};

/// Gives each label a requirement and hides those left over. Returns how many of the shown ones are unmet.
int ShowRequirements(const std::vector<Handle<RequirementLabel>>& labels,
                     const ShopMenu::RequirementStates& requirements);

} // namespace Quorvel::Game
