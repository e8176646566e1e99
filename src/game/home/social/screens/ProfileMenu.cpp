/*
 * Runs the profile page, for the player herself or for somebody whom she visits. Visit opens the
 * page, reports the visit and hands the data to Setup, which prepares the pictures and asks the
 * server for the rest of an incomplete profile. The caller then picks a SetupBackTo method, which
 * stores the label and the callback for the way back. Opened without data, the page fills itself
 * with the player's own profile, and IsLocal tells the two cases apart.
 */
#include "game/home/social/screens/ProfileMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/utility/StringUtility.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/PlayerState.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/EnterNameMenu.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/SettingsMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "game/home/social/PlayerProfileData.h"
#include "game/home/social/records/SocialEvents.h"
#include "game/home/social/screens/ProfileMenuView.h"
#include "game/home/social/screens/SocialMenu.h"
#include "game/voting/records/AnswerFields.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "host/base/Type.h"
#include "host/device/Device.h"
#include "ui/frame/UIController.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void ProfileMenu::Describe(Type<ProfileMenu>& type)
{
    type.Base<BaseMenuPage>()
        .Property("PlayerData", &ProfileMenu::PlayerData)
        .Property("BackButtonLabel", &ProfileMenu::BackButtonLabel)
        .Method("Edit", &ProfileMenu::Edit)
        .Method("Closet", &ProfileMenu::Closet)
        .Method("Settings", &ProfileMenu::Settings)
        .Method("Back", &ProfileMenu::Back);
}

bool ProfileMenu::CheckVersionForVisit(GameSystemProvider& systems, const std::string& version)
{
    // An equal version passes as well; only an owner with a newer game brings up the popup.
    if (StringUtility::CompareGameVersions(Device::Version(), version) >= 0)
        return true;
    const LocalizationManager& texts = systems.GetLocalization();
    systems.GetUI().GetMenuManager().OpenMenu<GenericPopup>()->Setup(
        texts.GetStringForKey("Common.UpdateRequiredVisit.Title"),
        texts.GetStringForKey("Common.UpdateRequiredVisit.Text"),
        texts.GetStringForKey("Common.UpdateRequiredVisit.Button"));
    return false;
}

ProfileMenu& ProfileMenu::Visit(GameSystemProvider& systems, const std::shared_ptr<PlayerProfileData>& data,
                                const std::string& uuid)
{
    // The page is opened first because the event below names it as its sender.
    const auto page = systems.GetUI().GetMenuManager().OpenPage<ProfileMenu>();
    if (!data->RankedLooks.empty()) {
        using namespace AnalyticsUtility;
        // The first look stands for the visit. Its look and challenge are dereferenced unchecked
        // because PlayerLookRankData promises that neither is null.
        const PlayerLookRankData& entry = data->RankedLooks.front();
        const PlayerLook& look = *entry.PlayerLook;
        EventQueue::CallEvent(ProfileVisitedEvent(
            page.get(), entry.Profile->ProfileId, entry.Rank, data->Username,
            ParseClothesCategoriesToString(look.Clothes.Items(), systems, look.HairColorVariant), entry.DisplayedScore,
            uuid, GetRequirementCategories(*entry.Profile, systems), data->Origin));
    }
    return page->Setup(data);
}

ProfileMenu& ProfileMenu::Setup(std::shared_ptr<PlayerProfileData> data)
{
    // The render data has to exist before the page gets the profile, since RenderData throws on
    // one that has not had UpdateRenderData.
    data->UpdateRenderData(Systems());
    SetPlayerData(std::move(data));
    // The parameter has been moved from, so the member is read from here on.
    if (!_playerData->IsComplete)
        EventQueue::CallEvent(
            GetUserProfile(this, _playerData->Username, {this, &ProfileMenu::OnRemainingPlayerDataArrived}));
    return *this;
}

void ProfileMenu::SetupBackToLeaderboardButton(int challengeId, Leaderboard entries, std::string openLocation)
{
    // The home page brings that one up again by itself, until the player has closed it.
    const bool isAutomatic = openLocation == "MainMenuAutomatic";
    // openLocation is moved away here, so the comparison above must come first.
    _leaderboardInfo = {
        .ChallengeId = challengeId, .Data = std::move(entries), .OpenLocation = std::move(openLocation)};
    SetBackButtonLabel(Localization()->GetStringForKey("ProfileMenu.LeaderboardButton"));
    _returnCallback = {this, isAutomatic ? &ProfileMenu::ReturnToAutomaticMainMenuLeaderboard
                                         : &ProfileMenu::ReturnToMainMenuLeaderboard};
}

void ProfileMenu::SetupBackToSocialButton(int index)
{
    _socialPanelIndex = index;
    SetBackButtonLabel(Localization()->GetStringForKey("ProfileMenu.SocialButton"));
    _returnCallback = {this, &ProfileMenu::ReturnToSocial};
}

bool ProfileMenu::IsLocal() const
{
    // Having no data yet counts as the player's own page, so the HUD choices in the header have an
    // answer before Setup.
    return !_playerData || _playerData->ShowSelfOnlyElements;
}

void ProfileMenu::OnInitialized()
{
    if (!_playerData)
        Setup(PlayerProfileData::CreateFromState(Systems()));
}

void ProfileMenu::OnSetupAdditionalBinders()
{
    View()->AddBinder(Systems().GetGameState().Player(), PLAYER_STATE_SOURCE_ID);
}

void ProfileMenu::OnRemainingPlayerDataArrived(const WorkerResponse& response)
{
    // After a refusal the profile stays as it was opened.
    if (response.Status() != StatusType::OK)
        return;
    PlayerProfileData::Results bestOutfits;
    // Entries that yield no JSON are left out. An answer without the list gives no outfits, and
    // the name and followers are still merged.
    for (const PayloadValue& entry : response.Data.GetOrDefault<PayloadList>("bestOutfits"))
        if (std::optional<JSONDecoder> json = AnswerFields::JsonOf(entry))
            bestOutfits.emplace_back(std::make_shared<FinishedVotingEventState>())->Decode(*json);
    _playerData->SetAdditionallyLoadedData(Systems(), response.Data.GetOrDefault<std::string>("playerName"),
                                           AnswerFields::IntAt(response.Data, "followers"), std::move(bestOutfits));
}

Action<const PageLoaded&> ProfileMenu::CustomBackButtonHandler()
{
    return {this, &ProfileMenu::HandleBackButton};
}

void ProfileMenu::HandleBackButton(const PageLoaded&)
{
    TopHUDView* top = Menus().HUD().TryGetSection<TopHUDView>();
    if (!top)
        return;
    // The player's own page is left with the button cleared. A visited one gets the callback that
    // a SetupBackTo method must have stored by now.
    top->ClearBackButton();
    if (!IsLocal())
        top->SetBackCallback(_returnCallback);
}

void ProfileMenu::ReturnToMainMenuLeaderboard()
{
    // The main menu's state is told before its page opens, so that the request is already there
    // for the page.
    Systems().GetGameState().GetUIState().MainMenu->ReopenLeaderboard(_leaderboardInfo);
    Menus().OpenPage<MainMenu>();
}

// Just opens the home page; _leaderboardInfo is not used on this path.
void ProfileMenu::ReturnToAutomaticMainMenuLeaderboard()
{
    Menus().OpenPage<MainMenu>();
}

void ProfileMenu::ReturnToSocial()
{
    Menus().OpenPage<SocialMenu>()->Setup(_socialPanelIndex);
}

void ProfileMenu::Edit()
{
    Menus().OpenMenu<EnterNameMenu>(MenuDisplayMode::Instant);
}

void ProfileMenu::Closet()
{
    Menus().OpenPage<ShopMenu>()->SetMode<ShopMenu::ClosetMode>();
}

void ProfileMenu::Settings()
{
    // The cast is unchecked and relies on this page's view being a ProfileMenuView, whose method
    // goes along as the settings menu's callback.
    Menus()
        .OpenMenu<SettingsMenu>(MenuDisplayMode::Instant)
        ->Setup({static_cast<ProfileMenuView*>(View()), &ProfileMenuView::ToggleOffSettings});
}

} // namespace Quorvel::Game
