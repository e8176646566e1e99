/*
 * Shows the closet page and passes the player's clicks on as signals. Values arrive through the
 * bindings made in Describe, each ending in a setter that draws it here, hands it to one of the
 * four tab views, or does both. Clicks take the other path: a handler does any work local to the
 * view and then raises a signal for listeners outside. The view does not change the current tab,
 * the clothes section or the tuck state on a click; those change when the bound value comes in.
 * The tabs and the character texture are set up before the first values are pulled, as the setters
 * rely on them.
 */
#include "game/closet/screens/ShopMenuView.h"

#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/Scheduler.h"
#include "data/player/PlayerLook.h"
#include "game/closet/screens/ShopClothesCategoriesTabView.h"
#include "game/closet/screens/ShopClothesTabView.h"
#include "game/closet/screens/ShopFiltersTab.h"
#include "game/closet/screens/ShopReviewTabView.h"
#include "game/home/GameMenuUtility.h"
#include "host/base/Type.h"
#include "host/draw/Texture.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/scroll/CellContainer.h"
#include "ui/widgets/controls/QuorBaseToggle.h"
#include "ui/widgets/motion/DarkLightThemeSwitcher.h"
#include "ui/widgets/motion/LoadingSpinner.h"
#include "ui/widgets/progress/BaseProgressBar.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

namespace {

// The frame that the wardrobe is drawn in.
constexpr int FigureWidth = 1080;
constexpr int FigureHeight = 1920;

// The bar is filled by Progress() while the label prints Score, so the two need not agree: a Score
// of 1.5 reads "+1.50" whatever part of the bar is filled. The review tab has its own version,
// which swaps the number for a text once the bar is full.
void ShowBonus(BaseProgressBar& bar, Label& label, ShopMenu::BonusScore score)
{
    bar.SetProgressNormalized(static_cast<float>(score.Progress()));
    label.SetText(Format("+{0:F2}", score.Score));
}

} // namespace

// Ties text names to members in four groups: Field for child widgets, BindTo for incoming values,
// Method for click handlers and Event for outgoing signals. The compiler does not check the
// strings, so renaming a member leaves its string as it was, and a changed string must also be
// changed wherever it is used. "Gsp" is the one binding that goes straight into a field instead of
// through a setter.
void ShopMenuView::Describe(Type<ShopMenuView>& type)
{
    using Self = ShopMenuView;
    type.Base<BaseMenuView>()
        .Field("clothesCategoryTabRoot", &Self::_clothesCategoryTabRoot)
        .Field("clothesTabRoot", &Self::_clothesTabRoot)
        .Field("filtersTabRoot", &Self::_filtersTabRoot)
        .Field("reviewTabRoot", &Self::_reviewTabRoot)
        .Field("touchBlockTabOverlay", &Self::_touchBlockTabOverlay)
        .Field("menuHeader", &Self::_menuHeader)
        .Field("challengeNameLabel", &Self::_challengeNameLabel)
        .Field("descriptionLabel", &Self::_descriptionLabel)
        .Field("mainButtonLabel", &Self::_mainButtonLabel)
        .Field("tagsContainer", &Self::_tagsContainer)
        .Field("filtersNewIndicator", &Self::_filtersNewIndicator)
        .Field("clothesSectionShopButton", &Self::_clothesSectionShopButton)
        .Field("clothesSectionOwnedButton", &Self::_clothesSectionOwnedButton)
        .Field("bonusScoresRoot", &Self::_bonusScoresRoot)
        .Field("unwornProgressBar", &Self::_unwornProgressBar)
        .Field("unwornLabel", &Self::_unwornLabel)
        .Field("recommendedBonusBar", &Self::_recommendedBonusBar)
        .Field("recommendedProgressBar", &Self::_recommendedProgressBar)
        .Field("recommendedLabel", &Self::_recommendedLabel)
        .Field("themeSwitcher", &Self::_themeSwitcher)
        .Field("tuckButton", &Self::_tuckButton)
        .Field("tuckButtonLabel", &Self::_tuckButtonLabel)
        .Field("loadingSpinner", &Self::_loadingSpinner)
        .Field("characterRender", &Self::_characterRender)
        .BindTo("Gsp", &Self::_systems)
        .BindTo("CurrentTab", &Self::SetCurrentTab)
        .BindTo("ChallengeName", &Self::SetChallengeName)
        .BindTo("DescriptionLabel", &Self::SetDescriptionLabel)
        .BindTo("MainButtonText", &Self::SetMainButtonText)
        .BindTo("IsBackgroundDark", &Self::SetIsBackgroundDark)
        .BindTo("PrimaryTags", &Self::SetPrimaryTags)
        .BindTo("Requirements", &Self::SetRequirements)
        .BindTo("ShowBonusScores", &Self::SetShowBonusScores)
        .BindTo("RecommendedBonusScore", &Self::SetRecommendedBonusScore)
        .BindTo("UnwornBonusScore", &Self::SetUnwornBonusScore)
        .BindTo("CanBeTucked", &Self::SetCanBeTucked)
        .BindTo("IsTucked", &Self::SetIsTucked)
        .BindTo("ClothesCategories", &Self::SetClothesCategories)
        .BindTo("StyleCategories", &Self::SetStyleCategories)
        .BindTo("CurrentCategoryTitle", &Self::SetCurrentCategoryTitle)
        .BindTo("CurrentClothesSection", &Self::SetCurrentClothesSection)
        .BindTo("FilteredClothesList", &Self::SetFilteredClothesList)
        .BindTo("CurrentLook", &Self::SetCurrentLook)
        .BindTo("HairColors", &Self::SetHairColors)
        .BindTo("FilteringAvailable", &Self::SetFilteringAvailable)
        .BindTo("Filters", &Self::SetFilters)
        .BindTo("ActiveFiltersCount", &Self::SetActiveFiltersCount)
        .BindTo("ActiveFilterCountByType", &Self::SetActiveFilterCountByType)
        .BindTo("WornClothesList", &Self::SetWornClothesList)
        .BindTo("UnboughtClothes", &Self::SetUnboughtClothes)
        .BindTo("AreBaseRequirementsMet", &Self::SetAreBaseRequirementsMet)
        .BindTo("SubmitCost", &Self::SetSubmitCost)
        .BindTo("CollectionsUnlocked", &Self::SetCollectionsUnlocked)
        .BindTo("ApplyRewards", &Self::SetApplyRewards)
        .BindTo("Rewards", &Self::SetRewards)
        .Method("OnCategoryBackButtonClicked", &Self::OnCategoryBackButtonClicked)
        .Method("OnFilterBackAndApplyButtonClicked", &Self::OnFilterBackAndApplyButtonClicked)
        .Method("OnFilterResetClicked", &Self::OnFilterResetClicked)
        .Method("SwitchToFiltersTab", &Self::SwitchToFiltersTab)
        .Method("OnClothesShopTabButtonClicked", &Self::OnClothesShopTabButtonClicked)
        .Method("OnClothesOwnedTabButtonClicked", &Self::OnClothesOwnedTabButtonClicked)
        .Method("OnTuckToggledClicked", &Self::OnTuckToggledClicked)
        .Method("OnHelpButtonClicked", &Self::OnHelpButtonClicked)
        .Method("OnReviewClicked", &Self::OnReviewClicked)
        .Method("OnReviewBackButtonClicked", &Self::OnReviewBackButtonClicked)
        .Method("OnReviewFinishedClicked", &Self::OnReviewFinishedClicked)
        .Method("OnRequirementButtonClicked", &Self::OnRequirementButtonClicked)
        .Event("OnClothesCellListUpdatedTriggered", &Self::OnClothesCellListUpdatedTriggered)
        .Event("OnShopTabChangedTriggered", &Self::OnShopTabChangedTriggered)
        .Event("OnClothesTabTriggered", &Self::OnClothesTabTriggered)
        .Event("OnTuckToggledTriggered", &Self::OnTuckToggledTriggered)
        .Event("OnOpenHelpTriggered", &Self::OnOpenHelpTriggered)
        .Event("OnCancelReviewTriggered", &Self::OnCancelReviewTriggered)
        .Event("OnEnterReviewTriggered", &Self::OnEnterReviewTriggered)
        .Event("OnReviewFinishedTriggered", &Self::OnReviewFinishedTriggered)
        .Event("OnCategoryBackTriggered", &Self::OnCategoryBackTriggered)
        .Event("OnDiscardFiltersTriggered", &Self::OnDiscardFiltersTriggered)
        .Event("OnApplyFiltersTriggered", &Self::OnApplyFiltersTriggered)
        .Event("OnFilterIconClickedTriggered", &Self::OnFilterIconClickedTriggered)
        .Event("OnRequirementButtonClickedTriggered", &Self::OnRequirementButtonClickedTriggered);
}

// Returns a reference to the pointer held by the image widget, so it is to be called after
// OnBeforeInitialValuesPulled has put the texture there.
const std::shared_ptr<Texture>& ShopMenuView::CharacterRender() const
{
    return _characterRender->GetTexture();
}

LoadingSpinner* ShopMenuView::Spinner() const
{
    return _loadingSpinner;
}

// SetCurrentTab uses an index into this array as the number of a ShopTab value. A tab added to or
// moved in the enum must be added or moved here too, or the wrong view will open.
std::array<ShopBaseTabView*, 4> ShopMenuView::Tabs() const
{
    return {_clothesCategoryTabRoot.Get(), _clothesTabRoot.Get(), _filtersTabRoot.Get(), _reviewTabRoot.Get()};
}

// Prepares everything the setters touch: the texture the character is drawn into, the tabs, and
// the marker on the filters button.
void ShopMenuView::OnBeforeInitialValuesPulled()
{
    BaseMenuView::OnBeforeInitialValuesPulled();
    _characterRender->SetTexture(std::make_shared<Texture>(FigureWidth, FigureHeight));
    // The tabs must be initialized before the first values arrive, because most setters pass their
    // value on to a tab, and some of those fill cell containers that Initialize sets up.
    for (ShopBaseTabView* tab : Tabs())
        tab->Initialize(*this);
    // The marker stays until the stored preference is 1, which SwitchToFiltersTab writes on the
    // first visit. Any other stored value counts as not yet seen.
    _filtersNewIndicator->SetActive(GamePrefs::GetInt(GamePrefsParameter::FiltersShopSeen) != 1);
}

// Opens one tab, gets the others out of the way, and blocks touches while the animations run. It
// runs when the bound value changes; SwitchToFiltersTab only asks for a change by signal.
void ShopMenuView::SetCurrentTab(ShopTab tab)
{
    // The key is built from the enum value as Format prints it, so each ShopTab value needs a
    // matching "ShopMenu.Tab." entry in the localization data.
    _menuHeader->SetText(GetLocalizationManager()->GetStringForKey(Format("ShopMenu.Tab.{0}", tab)));

    const int current = static_cast<int>(tab);
    const auto tabs = Tabs();
    float duration = 0;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        // The tab just before the current one is hidden with a delay instead of being closed, and
        // its duration is not counted. With current 2, tab 1 gets HideDelayed, tab 2 opens, and
        // tabs 0 and 3 close. With current 0 the comparison is with -1, so no tab is treated this
        // way.
        if (i == current - 1) {
            tabs[i]->HideDelayed();
            continue;
        }
        // The longest duration wins, as all animations start together: 0.3 and 0.5 give 0.5. Tabs
        // that are not animated add nothing, so the result can stay 0.
        if (tabs[i]->IsAnimated())
            duration = std::max(duration, tabs[i]->OpenCloseDuration());
        if (i == current)
            tabs[i]->Open();
        else
            tabs[i]->Close();
    }

    // While touchable, the overlay takes the touches meant for the tabs beneath. With a duration
    // of 0 it is switched off at once and nothing is scheduled; otherwise the scheduled call
    // switches it off when the longest animation is over.
    _touchBlockTabOverlay->SetTouchable(duration > 0);
    if (duration > 0)
        Scheduler::ScheduleIn({this, [this] { _touchBlockTabOverlay->SetTouchable(false); }}, duration);
}

// No value means "keep the present text", not "clear it". An empty string, in contrast, is written
// to the label.
void ShopMenuView::SetMainButtonText(const std::optional<std::string>& text)
{
    if (text)
        _mainButtonLabel->SetText(*text);
}

// The switcher is given the opposite of the flag: a dark background passes false, a light one
// true.
void ShopMenuView::SetIsBackgroundDark(bool isDark)
{
    _themeSwitcher->SwitchTheme(!isDark, 0.5f);
}

// Both tabs get the list even when it is empty, so that they drop the tags of an earlier
// challenge. Only the container on this page is hidden here; the review tab hides its own.
void ShopMenuView::SetPrimaryTags(const ShopMenu::Strings& tags)
{
    _tagsContainer->SetActive(!tags.empty());
    _clothesCategoryTabRoot->SetTags(tags);
    _reviewTabRoot->SetTags(tags);
}

void ShopMenuView::SetRequirements(const ShopMenu::RequirementStates& requirements)
{
    _clothesCategoryTabRoot->SetRequirements(requirements);
    _reviewTabRoot->SetRequirements(requirements);
}

// The recommended bonus is enough to show the whole panel, even when Panel is false, since its bar
// sits under the same switch. With Panel true and Recommended false, the panel shows without that
// bar. The review tab applies the same rule to its own widgets, so change both together.
void ShopMenuView::SetShowBonusScores(ShopMenu::ShownBonuses shown)
{
    _bonusScoresRoot->SetActive(shown.Panel || shown.Recommended);
    _recommendedBonusBar->SetActive(shown.Recommended);
    _reviewTabRoot->SetShowBonusScores(shown);
}

// The same score is drawn twice, here and on the review tab, so that both agree whichever is
// visible.
void ShopMenuView::SetRecommendedBonusScore(ShopMenu::BonusScore score)
{
    ShowBonus(*_recommendedProgressBar, *_recommendedLabel, score);
    _reviewTabRoot->SetRecommendedBonusScore(score);
}

void ShopMenuView::SetUnwornBonusScore(ShopMenu::BonusScore score)
{
    ShowBonus(*_unwornProgressBar, *_unwornLabel, score);
    _reviewTabRoot->SetUnwornBonusScore(score);
}

void ShopMenuView::SetCanBeTucked(bool canBeTucked)
{
    _tuckButton->SetActive(canBeTucked);
}

// The label names what a click would do, not the present state: a tucked item offers
// "ShopMenu.Untuck".
void ShopMenuView::SetIsTucked(bool isTucked)
{
    _tuckButtonLabel->SetText(
        GetLocalizationManager()->GetStringForKey(isTucked ? "ShopMenu.Untuck" : "ShopMenu.Tuck"));
}

// Fills the tab's container directly, as SetStyleCategories does with the second one; the tab has
// no part in it.
void ShopMenuView::SetClothesCategories(const ShopMenu::Strings& categories)
{
    SetList(_clothesCategoryTabRoot->ClothesCategoryContainer, categories);
}

void ShopMenuView::SetStyleCategories(const ShopMenu::Strings& categories)
{
    SetList(_clothesCategoryTabRoot->StyleCategoryContainer, categories);
}

void ShopMenuView::SetCurrentCategoryTitle(const std::string& title)
{
    _clothesTabRoot->SetTitle(title);
}

// Exactly one toggle is on for Shop or Owned. They are set without notifying, so that showing a
// value that came from outside is not mistaken for a click and sent out again as
// OnClothesTabTriggered.
void ShopMenuView::SetCurrentClothesSection(ShopMenu::ClothesTabSection section)
{
    _clothesSectionShopButton->SetIsOnWithoutNotify(section == ShopMenu::ClothesTabSection::Shop);
    _clothesSectionOwnedButton->SetIsOnWithoutNotify(section == ShopMenu::ClothesTabSection::Owned);
}

void ShopMenuView::SetFilteredClothesList(const ShopMenu::CellList& items)
{
    _clothesTabRoot->SetItems(items);
}

// Only the hair color is taken from the look. A null look leaves the earlier selection in place.
void ShopMenuView::SetCurrentLook(const std::shared_ptr<PlayerLook>& look)
{
    if (look)
        _clothesTabRoot->SelectHairColor(look->HairColorVariant);
}

void ShopMenuView::SetHairColors(const ShopMenu::HairColorList& colors)
{
    _clothesTabRoot->SetHairColors(colors);
}

void ShopMenuView::SetFilteringAvailable(bool isAvailable)
{
    _clothesTabRoot->EnableFilterButton(isAvailable);
}

void ShopMenuView::SetFilters(const std::shared_ptr<ShopFilters>& filters)
{
    _filtersTabRoot->UpdateFilters(filters);
}

void ShopMenuView::SetActiveFiltersCount(int count)
{
    _clothesTabRoot->UpdateFilterCounter(count);
}

void ShopMenuView::SetActiveFilterCountByType(const ShopMenu::FilterCounts& counts)
{
    _filtersTabRoot->UpdateFilterCounter(counts);
}

void ShopMenuView::SetWornClothesList(const ShopMenu::CellList& items)
{
    _reviewTabRoot->UpdateWorn(items);
}

// The review tab needs just the number of items: zero lets it show the ready message, more than
// zero brings up its warning.
void ShopMenuView::SetUnboughtClothes(const ClothesList& clothes)
{
    _reviewTabRoot->SetUnboughtCount(static_cast<int>(clothes.size()));
}

void ShopMenuView::SetAreBaseRequirementsMet(bool areMet)
{
    _reviewTabRoot->SetAreBaseRequirementsMet(areMet);
}

void ShopMenuView::SetSubmitCost(const std::optional<ShopMenu::EntryCost>& cost)
{
    _reviewTabRoot->SetSubmitCost(cost);
}

// Only stores the flag and redraws nothing. The review tab reads it inside SetApplyRewards, so a
// change shows when the apply rewards are next set.
void ShopMenuView::SetCollectionsUnlocked(bool areUnlocked)
{
    _reviewTabRoot->CollectionsUnlocked = areUnlocked;
}

void ShopMenuView::SetApplyRewards(const std::optional<ResourceCollection>& rewards)
{
    _reviewTabRoot->SetApplyRewards(rewards);
}

// Turns the runway rewards into cell data for the review tab. Without rewards an empty list is
// sent, which hides the section, and _systems is not touched.
void ShopMenuView::SetRewards(const std::optional<ShopMenu::RunwayRewards>& rewards)
{
    if (!rewards)
        return _reviewTabRoot->UpdateRunwayRewards({});
    // The challenge id is not part of the bound rewards; it is asked from the menu utility at this
    // moment. Both lines need _systems, so "Gsp" must be bound before any rewards arrive.
    const int challengeId = _systems->GetMenuUtility().GetCurrentShopMenuChallenge();
    _reviewTabRoot->UpdateRunwayRewards(RewardsUtility::GetRunwayRewardsCellData(challengeId, *rewards, *_systems));
}

// Leaving a category also clears the filter toggles, so they do not carry over into the next one.
// They are cleared before the signal, so listeners run with the tab already reset.
void ShopMenuView::OnCategoryBackButtonClicked()
{
    _filtersTabRoot->DeselectAllToggles();
    OnCategoryBackTriggered();
}

// One button both leaves the tab and applies the filters. The tab handles the click first, and the
// signal follows, so listeners run after the tab has done its part.
void ShopMenuView::OnFilterBackAndApplyButtonClicked()
{
    _filtersTabRoot->ApplyClicked();
    OnApplyFiltersTriggered();
}

// Clears the toggles just as the category back button does, but raises the discard signal, so
// listeners can tell a reset from leaving the category.
void ShopMenuView::OnFilterResetClicked()
{
    _filtersTabRoot->DeselectAllToggles();
    OnDiscardFiltersTriggered();
}

// Asks for the tab change, then marks the filters as seen, both on screen and in the preferences.
// Hiding the marker here matters because the preference is read only once, at setup.
void ShopMenuView::SwitchToFiltersTab()
{
    OnShopTabChangedTriggered(ShopTab::Filters);
    _filtersNewIndicator->SetActive(false);
    GamePrefs::SetInt(GamePrefsParameter::FiltersShopSeen, 1);
    OnFilterIconClickedTriggered();
}

} // namespace Quorvel::Game
