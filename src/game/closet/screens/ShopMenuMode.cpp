/*
 * Gives the closet page its purpose, either dressing for the profile or dressing for a challenge.
 * Initialize ties a mode to its page, and the page's later calls then load texts and background,
 * choose the starting look and finally submit. The closet mode saves the worn look to the profile,
 * while the challenge mode keeps it in the player's state until it is submitted. The challenge
 * mode also turns a requirement into a shop category plus filters, always in that order.
 */
#include "game/closet/screens/ShopMenuMode.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/assets/Address.h"
#include "content/localization/LocalizationManager.h"
#include "core/log/GameLog.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryController.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/home/screens/MainMenu.h"
#include "host/base/Clock.h"
#include "ui/menus/MenuManager.h"

#include <fmt/format.h>

namespace Quorvel::Game {

namespace {

/// The shop category that lists a clothes category: the first, or the one that lists the fewest others.
std::string ShopCategoryFor(const ParametersData& parameters, const std::string& category, bool narrowest)
{
    // With matching lists of 5, 2 and 2 members, the narrowest search returns the second, and the
    // other search stops at the first. The result stays empty if no list has the category.
    std::string found;
    // The largest possible size, so the first matching list passes the size test below.
    size_t fewest = SIZE_MAX;
    for (const auto& [key, members] : parameters.ShopCategoryMapping) {
        // `>=` makes a tie keep the earlier list, and the size test comes first to spare a search
        // through lists that can't win.
        if (members.size() >= fewest || std::ranges::count(members, category) == 0)
            continue;
        found = key;
        fewest = members.size();
        if (!narrowest)
            break;
    }
    if (found.empty())
        GameLog::WarningFormat("No shop category lists the clothes category {0}.", category);
    return found;
}

} // namespace

void ShopMenu::ShopMenuMode::Initialize(ShopMenu& menu)
{
    // Has to precede OnInitialize, because Systems() and Menus() go through _menu. For the same
    // reason a mode's constructor can't use them.
    _menu = &menu;
    OnInitialize();
}

std::shared_ptr<PlayerLook> ShopMenu::ShopMenuMode::Look() const
{
    return Systems().GetPlayerController().GetCurrentPlayerLook();
}

std::vector<ShopMenu::Strings> ShopMenu::ShopMenuMode::GetBaseRequirements() const
{
    // The outer list holds alternatives, so the base slots are wrapped as a single one.
    return {Systems().GetParametersData().BaseSlotRequirements};
}

void ShopMenu::ShopMenuMode::LoadBackground(int backgroundId) const
{
    // Uses the layer without a null test, so call it only once the page has its layer, as in
    // LoadLayerBackground.
    _menu->Layer()->LoadBackground(Address::Background(backgroundId));
}

void ShopMenu::ClosetMode::OnViewLoaded()
{
    const ParametersData& parameters = Systems().GetParametersData();
    _menu->SetChallengeName(parameters.ClosetShopTitle);
    _menu->SetDescriptionLabel(parameters.ClosetShopDescription);
    _menu->SetMainButtonText(
        StringUtility::ToUpper(Systems().GetLocalization().GetStringForKey("ShopMenu.MainButton")));
    // Empty optionals mean no cost and no rewards. Setting them also clears what a replaced mode
    // may have left on the page.
    _menu->SetSubmitCost({});
    _menu->SetApplyRewards({});
    _menu->SetRewards({});
}

void ShopMenu::ClosetMode::LoadLayerBackground()
{
    LoadBackground(Systems().GetParametersData().ClosetBackground);
}

std::shared_ptr<PlayerLook> ShopMenu::ClosetMode::Look() const
{
    // Starts from the saved profile and not from the current look, so an unfinished challenge
    // outfit isn't picked up here.
    return Systems().GetPlayerController().GetPlayerProfileLook();
}

int ShopMenu::ClosetMode::SortComparer(const ClothesProfile& a, const ClothesProfile& b) const
{
    return SortClothesByProfileId(a, b);
}

void ShopMenu::ClosetMode::TrySubmit()
{
    // Saves before opening the main menu, so the profile has already changed when that page opens.
    Systems().GetPlayerController().ChangeProfileLook(_menu->WornLook());
    Menus().OpenPage<MainMenu>();
}

// Time counts from the mode's construction, so loading the view and the character is included.
ShopMenu::ChallengeMode::ChallengeMode() : _timeEntered(Clock::Realtime()) {}

void ShopMenu::ChallengeMode::OnClose()
{
    // Null clears the stored look after a submission. If TrySubmit left the page without setting
    // _isSubmitted, the submitted outfit would be stored as an unfinished one.
    Systems().GetGameState().Player().SetLastNotSubmittedPlayerLook(_isSubmitted ? nullptr : _menu->WornLook());
}

void ShopMenu::ChallengeMode::OnWornClothesLookUpdated()
{
    // Stored at each update as well, because a replaced mode gets no OnClose.
    Systems().GetGameState().Player().SetLastNotSubmittedPlayerLook(_menu->WornLook());
}

bool ShopMenu::ChallengeMode::IsClothesItemSeasonal(const ClothesProfile& item) const
{
    return Systems().GetInventory().IsClothesStyleRecommended(item.Style);
}

std::vector<ShopMenu::Strings> ShopMenu::ChallengeMode::GetBaseRequirements() const
{
    std::vector<Strings> lists = ShopMenuMode::GetBaseRequirements();
    // An empty list is left out, as it would add an alternative with no slots to fill.
    if (Strings own = ChallengeBaseRequirements(); !own.empty())
        lists.push_back(std::move(own));
    return lists;
}

// Choosing a category starts fresh filters, so these two choose it first and filter afterwards.
void ShopMenu::ChallengeMode::OpenFilteredShop(int index)
{
    // std::ssize is signed, so the comparison with an int involves no conversion to unsigned.
    if (index < 0 || index >= std::ssize(_menu->Requirements()))
        return;
    // A copy, so it stays valid even if changing the category rebuilds the page's requirements.
    const ChallengeRequirement requirement = _menu->Requirements()[index].Requirement;
    // OpenShopForDesign can be overridden and need not choose a category, so old filters are
    // dropped here and not left to that step.
    _menu->Filters()->Discard();
    if (!SelectCategoryFor(requirement, true))
        OpenShopForDesign();
    FilterBy(requirement);
}

void ShopMenu::ChallengeMode::ReturnToFilteredShop()
{
    const RequirementList missing = _menu->MissingItems();
    if (missing.empty())
        return;
    // Takes the first matching category, not the narrowest. The qualified call below skips any
    // override, so the fallback here is always the dresses.
    if (!SelectCategoryFor(missing.front(), false))
        ChallengeMode::OpenShopForDesign();
    FilterBy(missing.front());
}

void ShopMenu::ChallengeMode::OpenShopForDesign()
{
    SelectCategory("dresses");
}

void ShopMenu::ChallengeMode::SelectCategory(const std::string& category, ClothesTabSection section) const
{
    _menu->ShopCategorySelected(category, true, true, section);
}

bool ShopMenu::ChallengeMode::SelectCategoryFor(const ChallengeRequirement& requirement, bool narrowest) const
{
    const ParametersData& parameters = Systems().GetParametersData();
    // Stays false when no part names a category or known clothes, such as a requirement for a
    // colour alone; the caller then opens its fallback. The loop doesn't stop at a match, so with
    // two matching parts the later selection stands.
    bool isSelected = false;
    for (const RequirementCategoryData& part : requirement.Categories()) {
        if (part.Type == ChallengeRequirementType::Category) {
            SelectCategory(ShopCategoryFor(parameters, part.Value, narrowest));
            isSelected = true;
        } else if (const Clothes item = Systems().GetProfileManager().GetProfile<ClothesProfile>(part.ParsedId)) {
            // An owned item is looked for in the Owned section. The `narrowest` choice applies
            // only to category parts, not to items.
            const bool isOwned = Systems().GetGameState().Inventory().IsClothItemOwned(item->ProfileId);
            SelectCategory(ShopCategoryFor(parameters, item->Category, false),
                           isOwned ? ClothesTabSection::Owned : ClothesTabSection::Shop);
            isSelected = true;
        }
    }
    return isSelected;
}

void ShopMenu::ChallengeMode::FilterBy(const ChallengeRequirement& requirement) const
{
    ShopFilters& filters = *_menu->Filters();
    for (const RequirementCategoryData& part : requirement.Categories()) {
        // A filter part doesn't say which kind it is, so its value is looked up in the parameter
        // lists. The chain below tries colour set, pattern, then material: a value in two lists
        // joins only the first, and one in none adds nothing.
        const auto isA = [&](std::string_view type) {
            return std::ranges::count(ParametersUtility::GetFilterRequirements(Systems().GetParametersData(), type),
                                      part.Value) > 0;
        };
        if (part.Type == ChallengeRequirementType::SpecificItem)
            filters.ItemIds()->Add(part.ParsedId);
        else if (part.Type != ChallengeRequirementType::Filter)
            continue;
        else if (isA(FilterElementData::ColourSetType))
            filters.ColourSets()->Add(part.Value);
        else if (isA(FilterElementData::PatternType))
            filters.Patterns()->Add(part.Value);
        else if (isA(FilterElementData::MaterialType))
            filters.Materials()->Add(part.Value);
    }
    // Called once after the loop, since the additions above change the shared filters without
    // telling the page.
    _menu->RefreshFilters();
}

double ShopMenu::ChallengeMode::TimeInCloset() const
{
    // Whole milliseconds as single-precision seconds, rounded as the two-decimal report shows them: 1.005 is
    // 1.00499... in single precision and reads back as 1.00.
    const auto milliseconds = static_cast<float>(std::floor((Clock::Realtime() - _timeEntered) * 1000));
    // For example, 12.3456 seconds become 12345 ms, then 12.345, which single precision holds as
    // slightly more, so the result is 12.35. A float holds whole milliseconds exactly up to
    // 16,777,216, about 4.7 hours.
    return std::stod(fmt::format("{:.2f}", milliseconds / 1000.0f));
}

void ShopMenu::ChallengeMode::DescribeRequirements(StateInfo& info, const Strings& requirements)
{
    // The flag is text, not a bool. Without requirements the second key isn't written, so a reader
    // should check the flag first.
    info["hasRequirements"] = requirements.empty() ? "false" : "true";
    if (!requirements.empty())
        info["requirements"] = CollectionUtility::ListToString(requirements, ",");
}

} // namespace Quorvel::Game
