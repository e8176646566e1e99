/*
 * Declares the review tab, which ShopMenuView owns the handle to and feeds through the public
 * setters. Beside the widget handles it keeps a few plain values, so that the private refresh
 * methods can redraw whatever depends on more than one of them.
 */
#pragma once

#include "game/closet/screens/ShopBaseTabView.h"
#include "game/closet/screens/ShopMenu.h"

namespace Quorvel::Game {

// Used here only in handles, references and vectors passed by reference, so declarations suffice.
// A caller that builds a list of RunwayRewardCellData needs its full definition.
class AsyncSprite;
class BaseProgressBar;
class CellContainer;
class RequirementLabel;
class TagElement;
struct RunwayRewardCellData;

/// The closet's last tab: the outfit as it would be submitted, what it lacks, and what it costs and may win.
class ShopReviewTabView final : public ShopBaseTabView
{
public:
    static void Describe(Type<ShopReviewTabView>& type);

    // Must come before UpdateWorn and UpdateRunwayRewards, which fill the containers it
    // initializes.
    void Initialize(ShopMenuView& parentView) override;
    void SetTags(const std::vector<std::string>& tags);
    void UpdateWorn(const ShopMenu::CellList& cells);
    void SetRequirements(const ShopMenu::RequirementStates& requirements);
    void SetAreBaseRequirementsMet(bool areMet);
    void SetUnboughtCount(int count);
    void SetShowBonusScores(ShopMenu::ShownBonuses shown);
    void SetRecommendedBonusScore(ShopMenu::BonusScore score);
    void SetUnwornBonusScore(ShopMenu::BonusScore score);
    void SetSubmitCost(const std::optional<ShopMenu::EntryCost>& cost);
    /// None hides the section.
    void UpdateRunwayRewards(const std::vector<RunwayRewardCellData>& rewards);
    void SetApplyRewards(const std::optional<ResourceCollection>& rewards);

    /// Without collections, star coins are not mentioned. Set it before the rewards.
    bool CollectionsUnlocked = false;

private:
    // To be called after any change to _primaryTags or _wornClothes.
    void RefreshTags();
    // To be called after any change to the two counts or to _areBaseRequirementsMet.
    void RefreshStatus();
    void ShowBonus(BaseProgressBar& bar, Label& label, ShopMenu::BonusScore score) const;

    Handle<CellContainer> _clothesContainer;
    Handle<Node> _rootClothesObject;
    Handle<CellContainer> _rewardsContainer;
    Handle<Node> _rootRewardsObject;
    // A fixed set of elements that is filled from the front; those left over are hidden, and tags
    // beyond its size are not shown.
    std::vector<Handle<TagElement>> _tags;
    Handle<Node> _tagsContainer;
    Handle<Node> _requirementsSection;
    std::vector<Handle<RequirementLabel>> _requirementsLabels;
    Handle<Node> _bonusScoresRoot;
    Handle<Node> _seasonBonusElement;
    Handle<BaseProgressBar> _seasonProgressBar;
    Handle<Label> _seasonBonusLabel;
    Handle<BaseProgressBar> _unwornProgressBar;
    Handle<Label> _unwornBonusLabel;
    Handle<Node> _unboughtItemsWarning;
    Handle<Label> _unboughtItemsWarningLabel;
    Handle<Node> _incompleteLookWarning;
    Handle<Label> _incompleteLookWarningLabel;
    Handle<Node> _readyForSubmissionMessage;
    Handle<Label> _submitButtonLabel;
    Handle<Node> _submitButtonPrice;
    Handle<AsyncSprite> _submitButtonPriceIcon;
    Handle<Label> _submitButtonPriceLabel;
    Handle<Node> _entryRewardsCell;
    Handle<Label> _entryGachaReward;
    Handle<Label> _entryCashReward;

    std::vector<std::string> _primaryTags;
    // The profiles of the worn items, kept for matching them against _primaryTags.
    ClothesList _wornClothes;
    // Set from the result of ShowRequirements, not by a caller.
    int _unmetRequirements = 0;
    int _unboughtCount = 0;
    // Starts as false, so the look counts as incomplete until the page says otherwise, even though
    // both counts start at 0.
    bool _areBaseRequirementsMet = false;
};

} // namespace Quorvel::Game
