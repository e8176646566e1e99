/*
 * Runs the closet page: it brings together a mode, a view and a 3D layer with the character, and
 * keeps the published state in step with what she wears. The mode is set first, then the layer is
 * loaded, and the layer and view are joined once both exist. A tap on a garment changes the
 * character; when that has taken effect, UpdateWornClothesList refreshes the selections, scores,
 * requirements and unbought list, and then tells the mode. Closing stores the last look, after
 * which no character is available and late calls do nothing to it.
 */
#include "game/closet/screens/ShopMenu.h"

#include "app/GameSystemProvider.h"
#include "app/scene/SceneController.h"
#include "data/player/PlayerLook.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/character/CharacterClothingController.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/closet/records/ClothesSelectionManager.h"
#include "game/closet/screens/ColorElement.h"
#include "game/closet/screens/ShopCategoryCell.h"
#include "game/closet/screens/ShopClothesItemCell.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/closet/screens/ShopMenuView.h"
#include "game/closet/screens/TagElement.h"
#include "game/home/collections/CollectionController.h"
#include "game/tutorial/TutorialController.h"
#include "game/voting/screens/RunwayRewardCell.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

// The limit is the smallest positive float, so in practice a MaxScore of zero gives 0 instead of a
// division by zero. The result is not clamped.
double ShopMenu::BonusScore::Progress() const
{
    return std::abs(MaxScore) < std::numeric_limits<float>::denorm_min() ? 0 : Score / MaxScore;
}

// The view and cells bind to these by text, so renaming a string breaks a binding without a
// compile error. Some texts differ from the method behind them: "GetShopMode" is CurrentMode,
// "ClothesCellListUpdated" is UpdateWornClothesList, and "ClothesItemToggleReview" is UpdateLook,
// which changes the outfit without making a buy offer.
void ShopMenu::Describe(Type<ShopMenu>& type)
{
    type.Base<BaseMenuPage>()
        .Attribute(ControlsCell<ShopCategoryCell, ShopClothesItemCell, TagElement, ColorElement, RunwayRewardCell>())
        .Property("ChallengeName", &ShopMenu::ChallengeName)
        .Property("DescriptionLabel", &ShopMenu::DescriptionLabel)
        .Property("MainButtonText", &ShopMenu::MainButtonText)
        .Property("IsBackgroundDark", &ShopMenu::IsBackgroundDark)
        .Property("PrimaryTags", &ShopMenu::PrimaryTags)
        .Property("SecondaryTags", &ShopMenu::SecondaryTags)
        .Property("ClothesStyles", &ShopMenu::ClothesStyles)
        .Property("Requirements", &ShopMenu::Requirements)
        .Property("SubmitCost", &ShopMenu::SubmitCost)
        .Property("BaseBonusScore", &ShopMenu::BaseBonusScore)
        .Property("RecommendedBonusScore", &ShopMenu::RecommendedBonusScore)
        .Property("UnwornBonusScore", &ShopMenu::UnwornBonusScore)
        .Property("ApplyRewards", &ShopMenu::ApplyRewards)
        .Property("Rewards", &ShopMenu::Rewards)
        .Property("Gsp", &ShopMenu::Gsp)
        .Property("ClothesCategories", &ShopMenu::ClothesCategories)
        .Property("StyleCategories", &ShopMenu::StyleCategories)
        .Property("HairColors", &ShopMenu::HairColors)
        .Property("CollectionsUnlocked", &ShopMenu::CollectionsUnlocked)
        .Property("CurrentTab", &ShopMenu::CurrentTab)
        .Property("CurrentClothesSection", &ShopMenu::CurrentClothesSection)
        .Property("CurrentCategoryTitle", &ShopMenu::CurrentCategoryTitle)
        .Property("FilteredClothesList", &ShopMenu::FilteredClothesList)
        .Property("FilteringAvailable", &ShopMenu::FilteringAvailable)
        .Property("Filters", &ShopMenu::Filters)
        .Property("ActiveFiltersCount", &ShopMenu::ActiveFiltersCount)
        .Property("ActiveFilterCountByType", &ShopMenu::ActiveFilterCountByType)
        .Property("CurrentLook", &ShopMenu::CurrentLook)
        .Property("CanBeTucked", &ShopMenu::CanBeTucked)
        .Property("IsTucked", &ShopMenu::IsTucked)
        .Property("WornClothesList", &ShopMenu::WornClothesList)
        .Property("UnboughtClothes", &ShopMenu::UnboughtClothes)
        .Property("AreBaseRequirementsMet", &ShopMenu::AreBaseRequirementsMet)
        .Property("ShowBonusScores", &ShopMenu::ShowBonusScores)
        .Method("GetShopMode", &ShopMenu::CurrentMode)
        .Method("ClothesCellListUpdated", &ShopMenu::UpdateWornClothesList)
        .Method("ClothesItemToggleReview", &ShopMenu::UpdateLook)
        .Method("ShopTabChanged", &ShopMenu::ShopTabChanged)
        .Method("ClothesTab", &ShopMenu::ClothesTab)
        .Method("CategoryBack", &ShopMenu::CategoryBack)
        .Method("FilterBackButton", &ShopMenu::FilterBackButton)
        .Method("ApplyFilters", &ShopMenu::ApplyFilters)
        .Method("DiscardFilters", &ShopMenu::DiscardFilters)
        .Method("FilterIconClicked", &ShopMenu::FilterIconClicked)
        .Method("ToggleTagFilter", &ShopMenu::ToggleTagFilter)
        .Method("TuckToggled", &ShopMenu::TuckToggled)
        .Method("OpenHelp", &ShopMenu::OpenHelp)
        .Method("ShopCategorySelected", &ShopMenu::ShopCategorySelected)
        .Method("ClothesItemCellSelected", &ShopMenu::ClothesItemCellSelected)
        .Method("ColorElementSelected", &ShopMenu::ColorElementSelected)
        .Method("BuyClothesItem", &ShopMenu::BuyClothesItem)
        .Method("ResetUnworn", &ShopMenu::ResetUnworn)
        .Method("EnterReview", &ShopMenu::EnterReview)
        .Method("CancelReview", &ShopMenu::CancelReview)
        .Method("ReviewFinished", &ShopMenu::ReviewFinished)
        .Method("RequirementButtonClicked", &ShopMenu::RequirementButtonClicked);
}

// The filters exist from the start because ClothesTab and CategoryBack use them without a null
// check. Shop and review have separate selection managers, so each can keep its own offer.
ShopMenu::ShopMenu()
    : _filteringAvailable(true), _filters(std::make_shared<ShopFilters>()),
      _shopSelectionManager(ClothesSelectionManager::ShopMode()),
      _reviewSelectionManager(ClothesSelectionManager::ReviewMode())
{
}

void ShopMenu::OnInitialized()
{
    const ParametersData& parameters = GetParametersData();
    SetClothesCategories(parameters.ClothesShopCategories);
    SetStyleCategories(parameters.StyleShopCategories);
    SetHairColors(ProfileUtility::GetOwnedHairColors(Profiles(), Systems()));
    SetCollectionsUnlocked(Systems().GetCollections().IsUnlocked());
    // Turns the table of levels into one keyed by item, for Candidates to ask whether a level
    // rewards an item and UnlockLevelFor to ask which.
    for (const auto& [level, reward] : parameters.InfluencerLevelRewards)
        for (const int id : reward.Clothes)
            _clothesUnlockLevels[id] = level;
}

// The mode may arrive before or after the view. If the view is there the mode is told at once,
// otherwise ShopMenu::OnViewLoaded tells it later. The layer is requested last because
// OnLayerLoaded uses the mode without checking for it.
void ShopMenu::SetMode(std::shared_ptr<ShopMenuMode> mode)
{
    _mode = std::move(mode);
    _mode->Initialize(*this);
    if (View())
        _mode->OnViewLoaded();
    Systems().GetSceneController().LoadNewLayer<DefaultLayerController>({this, &ShopMenu::OnLayerLoaded});
}

void ShopMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    // A page opened without a mode becomes the plain closet. SetMode tells the mode about the view
    // and the layer connects later, so nothing more is done here.
    if (!_mode)
        return SetMode<ClosetMode>();
    _mode->OnViewLoaded();
    ConnectLayerToView();
}

void ShopMenu::OnLayerLoaded(DefaultLayerController& layer)
{
    // The page can close while the layer is loading; keeping the layer then would load a character
    // that nobody unloads.
    if (IsClosingOrClosed())
        return;
    _layer = &layer;
    _mode->LoadLayerBackground();
    SetCurrentLook(_mode->Look());
    SetIsTucked(_currentLook->Tucking);
    layer.LoadCharacter(_currentLook);
    // Scores the mode's look directly, as the character has only begun to load and cannot be asked
    // yet.
    SetShowBonusScores(_mode->UpdateLookBonusScore(*_currentLook));
    ConnectLayerToView();
}

// The layer and the view arrive in either order.
void ShopMenu::ConnectLayerToView()
{
    // Called on the arrival of either one; the first call returns here and the second finds both.
    const auto* view = static_cast<ShopMenuView*>(View());
    if (!_layer || !view)
        return;
    // If the character is already loaded its signal may have passed, so the handler is called
    // directly.
    if (Character())
        OnCharacterLoaded();
    else
        _layer->CharacterLoaded.AddOnce({this, &ShopMenu::OnCharacterLoaded});
    _layer->AssignRenderTexture(view->CharacterRender());
}

void ShopMenu::OnCharacterLoaded()
{
    // Removed here because this method also runs by a direct call, which leaves any earlier
    // subscription in place.
    _layer->CharacterLoaded -= {this, &ShopMenu::OnCharacterLoaded};
    if (IsClosingOrClosed())
        return;
    Character()->AssignSpinner(static_cast<ShopMenuView*>(View())->Spinner());
    UpdateWornClothesList();
}

void ShopMenu::OnClose()
{
    BaseMenuPage::OnClose();
    // The mode keeps an unsubmitted outfit, so take it before the character goes.
    _lookAtClose = Character() ? _layer->GetLook() : _currentLook;
    // With _lookAtClose set, Character() gives null and WornLook() gives the stored look. The
    // mode's OnClose comes last and can still read the outfit that way, although the character is
    // unloaded by then.
    if (_layer) {
        _layer->UnloadCharacter();
        _layer->UnassignRenderTexture();
    }
    if (_mode)
        _mode->OnClose();
}

ShopMenu::ShopMode ShopMenu::CurrentMode() const
{
    // Before a mode is set the page behaves as the closet.
    return _mode ? _mode->GetShopMode() : ShopMode::Closet;
}

int ShopMenu::ChallengeId() const
{
    return _mode ? _mode->ChallengeId() : -1;
}

std::string ShopMenu::CurrentSubpageName() const
{
    return ToText(_currentTab);
}

BaseMenuPage::StateInfo ShopMenu::AdditionalStateInfo() const
{
    return _mode ? _mode->AdditionalStateInfo() : StateInfo();
}

DefaultLayerController* ShopMenu::Layer() const
{
    return _layer;
}

// Null while the layer or its character is missing, and again once OnClose has stored a look.
// Callers have to check, since a callback or a tap can come at any of these times.
CharacterClothingController* ShopMenu::Character() const
{
    return _layer && !_lookAtClose ? _layer->Character() : nullptr;
}

std::shared_ptr<PlayerLook> ShopMenu::WornLook() const
{
    return Character() ? Character()->GetLook() : _lookAtClose;
}

// Needs a character; the callers here check for one first.
ClothesList ShopMenu::WornClothes() const
{
    return Profiles().GetProfiles<ClothesProfile>(Character()->GetLook()->Clothes);
}

// The tab is set first, because SelectionManager and others look at it. Clothes loads its list
// here, whereas ShopCategorySelected sets the tab directly and loads through ClothesTab, so a new
// category does not load the list twice.
void ShopMenu::ShopTabChanged(ShopTab tab)
{
    SetCurrentTab(tab);
    if (tab == ShopTab::Clothes)
        LoadClothesItemList();
    if (tab == ShopTab::Categories || tab == ShopTab::Review)
        UpdateRequirements();
    if (tab == ShopTab::Review)
        LoadClothesItemsForReview();
}

void ShopMenu::OpenHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Closet);
}

void ShopMenu::ClothesItemCellSelected(const Clothes& item, bool isSelected)
{
    UpdateLook(item, isSelected);
    // Putting a garment on makes it the one offered for sale; taking one off leaves the offer
    // alone.
    if (isSelected)
        _shopSelectionManager->UpdateBuyableItem(*item);
}

void ShopMenu::UpdateLook(const Clothes& item, bool isSelected)
{
    CharacterClothingController* character = Character();
    // A request for the state the character is already in ends here, so repeated signals do not
    // load or refresh anything.
    if (!character || character->HasClothes(*item) == isSelected)
        return;
    if (isSelected) {
        // Subscribed before the garment is added, so that loading which finishes at once is not
        // missed. Removal has nothing to load and refreshes directly.
        CharacterClothingController::EverythingLoaded().AddOnce({this, &ShopMenu::OnEverythingLoaded});
        character->AddClothes(item);
    } else {
        character->RemoveClothes(*item);
        UpdateWornClothesList();
    }
}

// The signal is static and so may report another character, for instance that of a different page.
// Such a call returns before the handler is removed, and the page goes on waiting for its own.
void ShopMenu::OnEverythingLoaded(CharacterClothingController& character)
{
    if (&character != Character())
        return;
    CharacterClothingController::EverythingLoaded() -= {this, &ShopMenu::OnEverythingLoaded};
    UpdateWornClothesList();
}

void ShopMenu::TuckToggled()
{
    if (CharacterClothingController* character = Character()) {
        character->SetTucked(!character->IsTucked());
        // Read back from the character instead of assumed, so the button shows the state it really
        // took.
        SetIsTucked(character->IsTucked());
    }
}

void ShopMenu::ColorElementSelected(const std::shared_ptr<HairColorProfile>& color)
{
    if (CharacterClothingController* character = Character())
        character->SetColor(color);
}

// The one place where a changed outfit reaches the rest of the menu. The selections are updated
// before the unbought list, which is made from the review's, and the mode is told last, when the
// scores and requirements are already new.
void ShopMenu::UpdateWornClothesList()
{
    const CharacterClothingController* character = Character();
    if (!character)
        return;
    SetCanBeTucked(character->CanBeTucked());
    // Some garments tuck the outfit by themselves.
    SetIsTucked(character->IsTucked());
    const ClothesList worn = WornClothes();
    _shopSelectionManager->UpdateSelection(worn);
    _reviewSelectionManager->UpdateSelection(worn);
    UpdateBonusScores();
    UpdateRequirements();
    UpdateUnboughtClothes();
    _mode->OnWornClothesLookUpdated();
}

// Also called by ResetUnworn, where the score changes although the outfit does not.
void ShopMenu::UpdateBonusScores()
{
    if (Character())
        SetShowBonusScores(_mode->UpdateLookBonusScore(*WornLook()));
}

void ShopMenu::UpdateRequirements()
{
    if (!_mode)
        return;
    _mode->UpdateRequirements();
    const auto isFilled = [this](const Strings& slots) { return Character()->AreSlotsFilled(slots); };
    // One filled list of slots is enough. The character is tested first because the check
    // dereferences it; without one the result is false. It is false too when the mode names no
    // base requirements, as any_of over an empty range is false.
    SetAreBaseRequirementsMet(Character() && std::ranges::any_of(_mode->GetBaseRequirements(), isFilled));
}

// Keeps the order of the full list and marks as met those that also occur among the satisfied
// ones.
ShopMenu::RequirementStates ShopMenu::CreateRequirements(const RequirementList& all, const RequirementList& satisfied)
{
    RequirementStates states;
    for (const ChallengeRequirement& requirement : all)
        states.push_back({requirement, std::ranges::count(satisfied, requirement) > 0});
    return states;
}

// Reads the states last published, so UpdateRequirements must have run for the current outfit. No
// requirements at all gives an empty list, which ReviewFinished takes as nothing missing.
ShopMenu::RequirementList ShopMenu::MissingItems() const
{
    RequirementList missing;
    for (const RequirementState& state : _requirements)
        if (!state.IsMet)
            missing.push_back(state.Requirement);
    return missing;
}

void ShopMenu::RequirementButtonClicked(int index)
{
    _mode->OpenFilteredShop(index);
}

} // namespace Quorvel::Game
