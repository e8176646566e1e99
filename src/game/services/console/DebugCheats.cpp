/*
 * Implements the developer console's cheats as short handlers that forward to the game's own
 * systems. Describe registers them by name, and they reach what they need through the helpers at
 * the top, which apart from ReloadGame start from the one DebugController. Resources mostly go
 * through DebugGiveResources, while screens are opened through the menu manager. Several handlers
 * that open something call ToggleConsole to move the console aside. Those that pick a tier or
 * theme at random do nothing when none is found.
 */
#include "game/services/console/DebugCheats.h"

#include "app/GameController.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/prefs/GamePrefs.h"
#include "core/time/GameTime.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/NumberText.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ClothesProfile.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "game/closet/screens/ShopMenuMode.h"
#include "game/duels/DuelController.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/LevelController.h"
#include "game/home/collections/CollectionController.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/social/PlayerProfileData.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/services/DeepLinkController.h"
#include "game/services/console/DebugConsoleLayout.h"
#include "game/services/console/DebugController.h"
#include "game/services/records/ServiceEvents.h"
#include "game/services/screens/RateMenu.h"
#include "game/store/AdController.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/screens/OutfitDetailsPopup.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/records/TutorialProfile.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingRequests.h"
#include "game/voting/records/VotingTierProfile.h"
#include "game/voting/screens/RunwayLeaderboardPopup.h"
#include "host/base/Type.h"
#include "host/ui/TextField.h"
#include "net/Response.h"
#include "ui/frame/UIController.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

using CollectionUtility::RandomElement;

// Root of the helpers below: Systems asks it for the provider, and State, Profiles and Menus go
// through Systems, so none of them keeps a reference of its own between calls.
DebugController& Debug()
{
    return DebugController::Create();
}

GameSystemProvider& Systems()
{
    return Debug().Systems();
}

GameState& State()
{
    return Systems().GetGameState();
}

ProfileManager& Profiles()
{
    return Systems().GetProfileManager();
}

MenuManager& Menus()
{
    return Systems().GetUI().GetMenuManager();
}

// Goes to the GameController directly instead of through Systems. Being a plain function, it can
// be handed to a popup as a callback, as OpenReloadPopup does.
void ReloadGame()
{
    GameController::Instance()->ReloadGame();
}

} // namespace

void DebugCheats::Describe(Type<DebugCheats>& type)
{
    // The strings are the lookup names and have to stay in step with whatever refers to them;
    // renaming a C++ method does not change its string. ToggleConsole is not listed, since the
    // handlers call it themselves.
    type.Base<QuorBehaviour>()
        .Field("clothesId", &DebugCheats::_clothesId)
        .Method("GiveLevel", &DebugCheats::GiveLevel)
        .Method("GiveStatus", &DebugCheats::GiveStatus)
        .Method("GiveResources", &DebugCheats::GiveResources)
        .Method("GiveTrophies", &DebugCheats::GiveTrophies)
        .Method("GiveTickets", &DebugCheats::GiveTickets)
        .Method("GiveStamina", &DebugCheats::GiveStamina)
        .Method("GiveClothes", &DebugCheats::GiveClothes)
        .Method("ProgressSubtheme", &DebugCheats::ProgressSubtheme)
        .Method("FinishVoting", &DebugCheats::FinishVoting)
        .Method("UnlockRunwayTab", &DebugCheats::UnlockRunwayTab)
        .Method("CompleteRandomCollection", &DebugCheats::CompleteRandomCollection)
        .Method("ActivateTicketBoost", &DebugCheats::ActivateTicketBoost)
        .Method("ClearOffers", &DebugCheats::ClearOffers)
        .Method("ResetGamePrefs", &DebugCheats::ResetGamePrefs)
        .Method("ResetGamePrefsLook", &DebugCheats::ResetGamePrefsLook)
        .Method("DeleteSave", &DebugCheats::DeleteSave)
        .Method("OpenRatePopup", &DebugCheats::OpenRatePopup)
        .Method("OpenClosetMenu", &DebugCheats::OpenClosetMenu)
        .Method("OpenProfilePage", &DebugCheats::OpenProfilePage)
        .Method("OpenOutfitDetailsPopup", &DebugCheats::OpenOutfitDetailsPopup)
        .Method("OpenLeaderboardPopup", &DebugCheats::OpenLeaderboardPopup)
        .Method("OpenVotingOnEvent", &DebugCheats::OpenVotingOnEvent)
        .Method("OpenThemeDetails", &DebugCheats::OpenThemeDetails)
        .Method("DeepLinkRunwayTier", &DebugCheats::DeepLinkRunwayTier)
        .Method("OpenReloadPopup", &DebugCheats::OpenReloadPopup)
        .Method("OpenConnectionPopup", &DebugCheats::OpenConnectionPopup)
        .Method("ToggleUIMode", &DebugCheats::ToggleUIMode)
        .Method("OpenCareerTutorial", &DebugCheats::OpenCareerTutorial)
        .Method("OpenRunwayTutorial", &DebugCheats::OpenRunwayTutorial)
        .Method("OpenMinivotingTutorial", &DebugCheats::OpenMinivotingTutorial)
        .Method("OpenCollectionsTutorial", &DebugCheats::OpenCollectionsTutorial)
        .Method("OpenGachaTutorial", &DebugCheats::OpenGachaTutorial)
        .Method("OpenProfileTutorial", &DebugCheats::OpenProfileTutorial)
        .Method("OpenRunwayRequirementsTutorial", &DebugCheats::OpenRunwayRequirementsTutorial)
        .Method("OpenVotingTutorial", &DebugCheats::OpenVotingTutorial)
        .Method("ForceCloseTutorial", &DebugCheats::ForceCloseTutorial)
        .Method("OpenDailyBonusHelp", &DebugCheats::OpenDailyBonusHelp)
        .Method("OpenRunwayHelp", &DebugCheats::OpenRunwayHelp)
        .Method("OpenCareerHelp", &DebugCheats::OpenCareerHelp)
        .Method("OpenCollectionsHelp", &DebugCheats::OpenCollectionsHelp)
        .Method("OpenGachaHelp", &DebugCheats::OpenGachaHelp)
        .Method("DisplayAd", &DebugCheats::DisplayAd)
        .Method("ValidateMediations", &DebugCheats::ValidateMediations);
}

void DebugCheats::GiveLevel()
{
    // The level is not set directly; the amount that the level controller reports as needed is
    // given as followers.
    const int followers = Systems().GetLevelController().GetNumberOfFollowersNeededToLevelUp();
    Debug().DebugGiveResources(ResourceCollection({.Followers = followers}));
}

void DebugCheats::GiveStatus()
{
    Debug().DebugGiveStatusLevel();
}

void DebugCheats::GiveResources()
{
    Debug().DebugGiveResources(ResourceCollection({.Gems = 10000, .Coins = 10000, .GachaCoins = 10000}));
}

void DebugCheats::GiveTrophies()
{
    Debug().DebugGiveTrophies();
}

void DebugCheats::GiveTickets()
{
    Debug().DebugGiveResources(ResourceCollection({.Tickets = 50}));
}

void DebugCheats::GiveStamina()
{
    const PlayerState& player = State().Player();
    // Tops up by at most 40 and no further than the maximum: with a maximum of 100, a player at 30
    // gets 40 and one at 80 gets 20.
    Debug().DebugGiveResources(ResourceCollection({.Stamina = std::min(player.MaxStamina() - player.Stamina(), 40)}));
}

void DebugCheats::GiveClothes()
{
    const std::optional<int> id = NumberText::ParseStrictInt(_clothesId->Text());
    // Stops on text that is not an integer, on an id without a clothes profile and on an item
    // already owned. The test for a parsed id must come first because the other two dereference
    // it. On a stop the text stays in the field; it is cleared after a gift.
    if (!id || !Profiles().GetProfile<ClothesProfile>(*id) || State().Inventory().IsClothItemOwned(*id))
        return;
    Debug().DebugGiveResources(ResourceCollection({.Clothes = {*id}}));
    _clothesId->SetText("");
}

void DebugCheats::ProgressSubtheme()
{
    // Has an effect only while the main menu is the current page, as does FinishVoting.
    if (Menus().IsCurrentPage<MainMenu>())
        Debug().DebugProgressSubtheme();
}

void DebugCheats::FinishVoting()
{
    if (Menus().IsCurrentPage<MainMenu>())
        Debug().DebugFinishVoting();
}

void DebugCheats::UnlockRunwayTab()
{
    constexpr int RunwayTabTutorialId = 280003;
    // The tutorial is completed whatever page is open, and skipped if its profile does not exist;
    // the tab itself is unlocked below only with the main menu as the current page.
    if (const auto tutorial = Profiles().GetProfile<TutorialProfile>(RunwayTabTutorialId))
        Systems().GetTutorial().CompleteTutorial(tutorial);
    if (auto* home = Menus().IsCurrentPage<MainMenu>()) {
        Debug().UnlockRunwayTab();
        home->SetTabAvailability({true, true});
    }
}

void DebugCheats::CompleteRandomCollection()
{
    for (const auto& collection : Profiles().GetAllProfiles<CollectionProfile>()) {
        // Completed collections are passed over and the first other one in profile order is
        // granted; the return after it keeps the cheat to one collection per press. If all are
        // complete, nothing is given.
        if (Systems().GetCollections().IsCollectionCompleted(*collection))
            continue;
        // Gathers the collectable clothes of all the looks into one reward, without testing which
        // are already owned, so that they arrive in a single Give.
        ResourceCollection reward;
        for (const auto& look : collection->Looks)
            for (const int id : look->CollectableClothes)
                reward.Clothes.Add(id);
        return State().Give(reward);
    }
}

void DebugCheats::ActivateTicketBoost()
{
    // Read once, so the controller and the event carry the same instant.
    const double now = GameTime::Current();
    Systems().GetVotingController().ActivateTicketBoost(now);
    EventQueue::CallEvent(TicketBoostActivated(this, now));
}

void DebugCheats::ClearOffers()
{
    Systems().GetSpecialOfferManager().ClearOffers();
}

void DebugCheats::ResetGamePrefs()
{
    // Clears just the two voting tab flags; other preferences, including the stored look that
    // ResetGamePrefsLook deletes, are left alone.
    GamePrefs::SetBool(GamePrefsParameter::VotingTabOpened, false);
    GamePrefs::SetBool(GamePrefsParameter::VotingTabUnlocked, false);
}

void DebugCheats::ResetGamePrefsLook()
{
    GamePrefs::Delete(GamePrefsParameter::LastNotSubmittedPlayerLook);
}

void DebugCheats::DeleteSave()
{
    // The console moves away first, leaving the confirmation popup in view.
    ToggleConsole();
    Menus().OpenMenu<GenericPopup>()->Setup("Reset Save", "This will reset your save game. Would you like to proceed?",
                                            "Reset", [] {
                                                // Nothing is reset until the button is pressed,
                                                // since the event is built and sent inside the
                                                // popup's callback.
                                                SaveGameResetEvent reset(&Debug());
                                                reset.ResponseCallback = [](const WorkerResponse& response) {
                                                    // The game reloads only once the reset is answered
                                                    // with OK; on another status the running game
                                                    // carries on.
                                                    if (response.Status() == StatusType::OK)
                                                        ReloadGame();
                                                };
                                                EventQueue::CallEvent(std::move(reset));
                                            });
}

void DebugCheats::OpenRatePopup()
{
    // Opens the menu directly, past RatingController, so its trigger counts and its once-a-run
    // flag are neither consulted nor changed.
    Menus().OpenMenu<RateMenu>(MenuDisplayMode::Instant);
}

void DebugCheats::OpenClosetMenu()
{
    Menus().OpenPage<ShopMenu>()->SetMode<ShopMenu::ClosetMode>();
}

void DebugCheats::OpenProfilePage()
{
    Menus().OpenPage<ProfileMenu>();
}

void DebugCheats::OpenOutfitDetailsPopup()
{
    // The look is invented for the popup: five random clothes, a made-up username and one fixed
    // voting challenge, looked up by its profile id.
    const OutfitDetailsPopup::LookSource source{"some_username", ProfileOrigin::DEBUG, 3,
                                                Profiles().GetProfile<VotingChallengeProfile>(275042)};
    Menus().OpenMenu<OutfitDetailsPopup>()->Setup(
        CollectionUtility::RandomElements(ProfileUtility::GetAllClothes(Profiles()), 5), source);
}

void DebugCheats::OpenLeaderboardPopup()
{
    const auto challenges = Profiles().GetAllProfiles<VotingChallengeProfile>();
    // Calling front() on an empty vector is undefined, so this test must come before it.
    if (challenges.empty())
        return;
    const int id = challenges.front()->ProfileId;
    Menus()
        .OpenMenu<RunwayLeaderboardPopup>(MenuDisplayMode::Instant)
        ->Setup(id, Systems().GetVotingController().GetLeaderboardDataForTier(id), "DEBUG");
    ToggleConsole();
}

void DebugCheats::OpenVotingOnEvent()
{
    if (const auto tier = RandomElement(Profiles().GetAllProfiles<VotingTierProfile>())) {
        // The main menu's UI state is given the tier before the page is opened, so the request is
        // already there when the page comes up.
        State().GetUIState().MainMenu->OpenVotingOnTier(tier->ProfileId);
        Menus().OpenPage<MainMenu>();
        ToggleConsole();
    }
}

void DebugCheats::OpenThemeDetails()
{
    // Picks a set, then a theme in it, then a subtheme in that. A null at one step makes the later
    // ones null too, so the single test of subtheme also covers set and theme, which are
    // dereferenced below.
    const auto set = RandomElement(Systems().GetDuelController().GetUnlockedThemeSets());
    const auto theme = set ? RandomElement(Profiles().GetProfiles<DuelThemeProfile>(set->Themes)) : nullptr;
    const auto subtheme =
        theme ? RandomElement(Profiles().GetProfiles<DuelSubthemeProfile>(theme->Subthemes)) : nullptr;
    if (!subtheme)
        return;
    State().GetUIState().MainMenu->OpenThemeDetails(set->ProfileId, theme->ProfileId, subtheme->ProfileId);
    Menus().OpenPage<MainMenu>();
    ToggleConsole();
}

void DebugCheats::DeepLinkRunwayTier()
{
    if (const auto tier = RandomElement(Profiles().GetAllProfiles<VotingTierProfile>())) {
        // Takes the deep link route with the tier's id, whereas OpenVotingOnEvent sets the main
        // menu state itself.
        Systems().GetDeepLinkController().Navigate(tier->ProfileId);
        ToggleConsole();
    }
}

void DebugCheats::OpenReloadPopup()
{
    Menus().OpenMenu<GenericPopup>()->Setup("Debug Restart", "Press RESTART to reload the game.", "RESTART",
                                            &ReloadGame);
}

void DebugCheats::OpenConnectionPopup()
{
    const LocalizationManager& texts = Systems().GetLocalization();
    // No callback is passed, unlike in OpenReloadPopup, where the button reloads the game.
    Menus().OpenMenu<GenericPopup>()->Setup(texts.GetStringForKey("PoorConnection.Title"),
                                            texts.GetStringForKey("PoorConnection.Body"),
                                            texts.GetStringForKey("Common.RestartButton"));
}

void DebugCheats::ToggleUIMode()
{
    UIController& ui = Systems().GetUI();
    // Any phase other than Menu leads back to menu mode, not just movie mode.
    if (ui.CurrentPhase() == UIController::Phase::Menu)
        ui.EnterMovieMode();
    else
        ui.EnterMenuMode();
}

void DebugCheats::OpenCareerTutorial()
{
    // This and the other tutorial cheats move the console aside afterwards; the help cheats
    // further down leave it where it is.
    Systems().GetTutorial().OpenCareerTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenRunwayTutorial()
{
    Systems().GetTutorial().OpenRunwayTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenMinivotingTutorial()
{
    Systems().GetTutorial().OpenMinivotingTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenCollectionsTutorial()
{
    Systems().GetTutorial().OpenCollectionsTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenGachaTutorial()
{
    Systems().GetTutorial().OpenGachaTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenProfileTutorial()
{
    Systems().GetTutorial().OpenProfileTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenRunwayRequirementsTutorial()
{
    Systems().GetTutorial().OpenRunwayRequirementsTutorial(true);
    ToggleConsole();
}

void DebugCheats::OpenVotingTutorial()
{
    Systems().GetTutorial().OpenVotingTutorial(true);
    ToggleConsole();
}

void DebugCheats::ForceCloseTutorial()
{
    Systems().GetTutorial().ForceCloseTutorial();
    ToggleConsole();
}

void DebugCheats::OpenDailyBonusHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::DailyBonus);
}

void DebugCheats::OpenRunwayHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Runway);
}

void DebugCheats::OpenCareerHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Career);
}

void DebugCheats::OpenCollectionsHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Collections);
}

void DebugCheats::OpenGachaHelp()
{
    Systems().GetTutorial().ShowHelpOverlay(HelpTopic::Gacha);
}

void DebugCheats::DisplayAd()
{
    Systems().GetAdController().Mediation().ShowRewardVideo(AdMediationController::PLACEMENT_DEFAULT);
}

void DebugCheats::ValidateMediations()
{
    // Called on the class, not on the mediation object that DisplayAd gets from the ad controller.
    AdMediationController::Validate();
}

void DebugCheats::ToggleConsole() const
{
    // Looks for the layout among the parents, so this component has to be placed beneath a
    // DebugConsoleLayout. It is a toggle, so calling it twice in one handler would undo the move.
    GetComponentInParent<DebugConsoleLayout>()->Toggle();
}

} // namespace Quorvel::Game
