/*
 * Draws the review tab from values that the closet page's view hands over one at a time. Some
 * parts of the display depend on several values, so those are stored and the part is worked out
 * again on each change: the tags from the primary tags and the worn clothes, the status message
 * from the requirements and the unbought count. This makes the order of those calls unimportant.
 * The apply rewards are the exception, as they read a flag that must be set first.
 */
#include "game/closet/screens/ShopReviewTabView.h"

#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "data/player/GameResource.h"
#include "game/closet/records/ClothesItemCellData.h"
#include "game/closet/screens/ShopClothesCategoriesTabView.h"
#include "game/closet/screens/ShopClothesItemCell.h"
#include "game/closet/screens/ShopMenuView.h"
#include "game/closet/screens/TagElement.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/progress/BaseProgressBar.h"
#include "ui/widgets/rewards/RewardCellData.h"
#include "ui/widgets/utility/RequirementLabel.h"

namespace Quorvel::Game {

namespace {

// Hides the label for an amount of zero or less. The text is the icon, as a sprite tag, directly
// followed by the amount, so 250 with "cash" shows the cash sprite and then 250.
void ShowEntryReward(Label& label, std::string_view icon, int amount)
{
    label.GetNode().SetActive(amount > 0);
    label.SetText(Format("<sprite name=\"{0}\" color=#F1DDC4>{1}", icon, amount));
}

} // namespace

// Names only child widgets. The tab has no bindings or signals of its own, since its values come
// through calls from ShopMenuView.
void ShopReviewTabView::Describe(Type<ShopReviewTabView>& type)
{
    using Self = ShopReviewTabView;
    type.Base<ShopBaseTabView>()
        .Field("clothesContainer", &Self::_clothesContainer)
        .Field("rootClothesObject", &Self::_rootClothesObject)
        .Field("rewardsContainer", &Self::_rewardsContainer)
        .Field("rootRewardsObject", &Self::_rootRewardsObject)
        .Field("tags", &Self::_tags)
        .Field("tagsContainer", &Self::_tagsContainer)
        .Field("requirementsSection", &Self::_requirementsSection)
        .Field("requirementsLabels", &Self::_requirementsLabels)
        .Field("bonusScoresRoot", &Self::_bonusScoresRoot)
        .Field("seasonBonusElement", &Self::_seasonBonusElement)
        .Field("seasonProgressBar", &Self::_seasonProgressBar)
        .Field("seasonBonusLabel", &Self::_seasonBonusLabel)
        .Field("unwornProgressBar", &Self::_unwornProgressBar)
        .Field("unwornBonusLabel", &Self::_unwornBonusLabel)
        .Field("unboughtItemsWarning", &Self::_unboughtItemsWarning)
        .Field("unboughtItemsWarningLabel", &Self::_unboughtItemsWarningLabel)
        .Field("incompleteLookWarning", &Self::_incompleteLookWarning)
        .Field("incompleteLookWarningLabel", &Self::_incompleteLookWarningLabel)
        .Field("readyForSubmissionMessage", &Self::_readyForSubmissionMessage)
        .Field("submitButtonLabel", &Self::_submitButtonLabel)
        .Field("submitButtonPrice", &Self::_submitButtonPrice)
        .Field("submitButtonPriceIcon", &Self::_submitButtonPriceIcon)
        .Field("submitButtonPriceLabel", &Self::_submitButtonPriceLabel)
        .Field("entryRewardsCell", &Self::_entryRewardsCell)
        .Field("entryGachaReward", &Self::_entryGachaReward)
        .Field("entryCashReward", &Self::_entryCashReward);
}

// Sets up both containers with the page's view as their parent. It must run before the first lists
// are set.
void ShopReviewTabView::Initialize(ShopMenuView& parentView)
{
    ShopBaseTabView::Initialize(parentView);
    // Puts each clothes cell into review mode as the container sets it up. The cast is to a
    // reference, so a container whose cells are not ShopClothesItemCell throws std::bad_cast here.
    const auto setReviewMode = [](int, BaseMenuCell& cell, const CellData&) {
        dynamic_cast<ShopClothesItemCell&>(cell).SetReviewMode();
    };
    // Added before the container is initialized, so the action is in place for every cell it sets
    // up.
    _clothesContainer->AddCustomSetupAction({this, setReviewMode});
    _clothesContainer->Initialize(&parentView);
    _rewardsContainer->Initialize(&parentView);
}

// The tags are kept because their look also depends on the worn clothes, which arrive separately
// and may change later.
void ShopReviewTabView::SetTags(const std::vector<std::string>& tags)
{
    _primaryTags = tags;
    _tagsContainer->SetActive(!tags.empty());
    RefreshTags();
}

// Keeps the profile of each worn item for matching tags, replacing the earlier outfit entirely.
// The container gets the list even when it is empty and its section hidden, so no old cells are
// left for the next time.
void ShopReviewTabView::UpdateWorn(const ShopMenu::CellList& cells)
{
    _wornClothes.clear();
    for (const auto& cell : cells)
        _wornClothes.push_back(cell->Profile);
    RefreshTags();
    _rootClothesObject->SetActive(!cells.empty());
    _clothesContainer->UpdateList(cells);
}

// A tag is shown as disabled when not one worn item has a fitness above 0 for it. Each tag is
// tested alone: if one item fits the first of two tags and none fits the second, only the second
// is disabled. With nothing worn, none_of is true for an empty list, so all tags are disabled.
void ShopReviewTabView::RefreshTags()
{
    auto tags = TagElement::DataFor(_primaryTags, Localization());
    for (auto& tag : tags)
        tag.Disabled =
            std::ranges::none_of(_wornClothes, [&](const auto& item) { return item->TagFitnessFor({tag.Tag}) > 0; });
    TagElement::Fill(_tags, tags);
}

void ShopReviewTabView::SetRequirements(const ShopMenu::RequirementStates& requirements)
{
    _requirementsSection->SetActive(!requirements.empty());
    // Filling the labels also yields the number of unmet requirements, which RefreshStatus needs
    // both for its decision and for its wording.
    _unmetRequirements = ShowRequirements(_requirementsLabels, requirements);
    RefreshStatus();
}

void ShopReviewTabView::SetAreBaseRequirementsMet(bool areMet)
{
    _areBaseRequirementsMet = areMet;
    RefreshStatus();
}

void ShopReviewTabView::SetUnboughtCount(int count)
{
    _unboughtCount = count;
    RefreshStatus();
}

// Picks one of three messages. An incomplete look comes first and hides the warning about unbought
// items, which in turn hides the ready message. With the base requirements met, nothing unmet and
// 2 unbought items, only the unbought warning shows; once that count is 0, the ready message does.
void ShopReviewTabView::RefreshStatus()
{
    const bool isComplete = _areBaseRequirementsMet && _unmetRequirements == 0;
    _incompleteLookWarning->SetActive(!isComplete);
    _unboughtItemsWarning->SetActive(isComplete && _unboughtCount > 0);
    _readyForSubmissionMessage->SetActive(isComplete && _unboughtCount == 0);

    // Only a count of exactly 1 takes the singular. A count of 0 takes the plural, and can be on
    // screen when just the base requirements are not met.
    _incompleteLookWarningLabel->SetText(
        Localization().GetStringForKey(_unmetRequirements == 1 ? "ShopMenu.Review.IncompleteLookWarningSingular"
                                                               : "ShopMenu.Review.IncompleteLookWarningPlural"));
    _unboughtItemsWarningLabel->SetText(
        Localization().GetFormattedStringForKey("ShopMenu.Review.UnboughtItemsWarning", _unboughtCount));
}

// Follows the same rule as the panel on the main page: either flag shows the root, and only
// Recommended shows the season element.
void ShopReviewTabView::SetShowBonusScores(ShopMenu::ShownBonuses shown)
{
    _bonusScoresRoot->SetActive(shown.Panel || shown.Recommended);
    _seasonBonusElement->SetActive(shown.Recommended);
}

void ShopReviewTabView::SetRecommendedBonusScore(ShopMenu::BonusScore score)
{
    ShowBonus(*_seasonProgressBar, *_seasonBonusLabel, score);
}

void ShopReviewTabView::SetUnwornBonusScore(ShopMenu::BonusScore score)
{
    ShowBonus(*_unwornProgressBar, *_unwornBonusLabel, score);
}

// Differs from the main page's version once Progress() reaches 1: the label then shows a localized
// text instead of the number. Below that, a Score of 0.75 reads "+0.75".
void ShopReviewTabView::ShowBonus(BaseProgressBar& bar, Label& label, ShopMenu::BonusScore score) const
{
    bar.SetProgressNormalized(static_cast<float>(score.Progress()));
    label.SetText(score.Progress() >= 1 ? Localization().GetStringForKey("ShopMenu.Review.BonusMax")
                                        : Format("+{0:F2}", score.Score));
}

void ShopReviewTabView::SetSubmitCost(const std::optional<ShopMenu::EntryCost>& cost)
{
    // Only a challenge has a cost; any other look is just kept.
    _submitButtonLabel->SetText(
        Localization().GetStringForKey(cost ? "ShopMenu.Review.Submit" : "ShopMenu.Review.Save"));
    // Resources are compared by address, so the cost must point to the shared GameResource objects
    // themselves. A cost in any other resource still gets the submit text but shows no price.
    const bool hasPrice =
        cost && (cost->Resource == &GameResource::Stamina || cost->Resource == &GameResource::Tickets);
    _submitButtonPrice->SetActive(hasPrice);
    // Past this point cost is known to hold a value, which the lines below rely on when they
    // dereference it.
    if (!hasPrice)
        return;
    _submitButtonPriceLabel->SetText(std::to_string(cost->Amount));
    _submitButtonPriceIcon->Show(cost->Resource->SpriteName);
}

// An empty list hides the section and is still passed on, so the container drops its earlier
// cells.
void ShopReviewTabView::UpdateRunwayRewards(const std::vector<RunwayRewardCellData>& rewards)
{
    _rootRewardsObject->SetActive(!rewards.empty());
    _rewardsContainer->UpdateList(rewards);
}

// Missing rewards count as zero, and star coins also count as zero while collections are locked.
// With 100 coins, 5 gacha coins and collections locked, the cell shows 100 coins and no star
// coins. The cell is hidden only when both amounts are zero or less.
void ShopReviewTabView::SetApplyRewards(const std::optional<ResourceCollection>& rewards)
{
    const int coins = rewards ? rewards->Coins : 0;
    const int starCoins = rewards && CollectionsUnlocked ? rewards->GachaCoins : 0;
    _entryRewardsCell->SetActive(coins > 0 || starCoins > 0);
    ShowEntryReward(*_entryCashReward, "cash", coins);
    ShowEntryReward(*_entryGachaReward, "starcoins", starCoins);
}

} // namespace Quorvel::Game
