/*
 * Runs the page of a submitted duel from the search for an opponent to the rewards. A new duel
 * waits for an opponent, shows the duel and then its results, while one that already has an
 * opponent goes straight to the results. The methods hand data to the view by setting properties,
 * and CurrentView moves it from stage to stage. The outcome has to be added to the active duel
 * before it is applied, and it is applied once, with the stored rewards as the mark that this has
 * happened.
 */
#include "game/duels/screens/DuelMenu.h"

#include "app/GameConfig.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/scene/SceneController.h"
#include "content/localization/LocalizationManager.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/time/Scheduler.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/duels/DuelController.h"
#include "game/duels/DuelEvents.h"
#include "game/duels/records/DuelChallengeProfile.h"
#include "game/duels/records/DuelState.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/duels/screens/DuelMenuView.h"
#include "game/home/LevelController.h"
#include "game/home/daily/screens/RewardsPageMenu.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/TopHUDView.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

void DuelMenu::Describe(Type<DuelMenu>& type)
{
    type.Base<BaseMenuPage>()
        .Property("CurrentView", &DuelMenu::CurrentView)
        .Property("Username", &DuelMenu::Username)
        .Property("OpponentName", &DuelMenu::OpponentName)
        .Property("PlayerStatusLevel", &DuelMenu::PlayerStatusLevel)
        .Property("OpponentStatusLevel", &DuelMenu::OpponentStatusLevel)
        .Property("Followers", &DuelMenu::Followers)
        .Property("PlayerLevel", &DuelMenu::PlayerLevel)
        .Property("OpponentLevel", &DuelMenu::OpponentLevel)
        .Property("PlayerLevelProgress", &DuelMenu::PlayerLevelProgress)
        .Property("IsAutomated", &DuelMenu::IsAutomated)
        .Property("SubthemeProfile", &DuelMenu::SubthemeProfile)
        .Property("Outcome", &DuelMenu::Outcome)
        .Property("IsWon", &DuelMenu::IsWon)
        .Property("IsDuelReady", &DuelMenu::IsDuelReady)
        .Property("PlayerFaceAvatar", &DuelMenu::PlayerFaceAvatar)
        .Property("PlayerBodyAvatar", &DuelMenu::PlayerBodyAvatar)
        .Property("OpponentFaceAvatar", &DuelMenu::OpponentFaceAvatar)
        .Property("OpponentBodyAvatar", &DuelMenu::OpponentBodyAvatar)
        .Property("RewardItemProfiles", &DuelMenu::RewardItemProfiles)
        .Property("Rewards", &DuelMenu::Rewards)
        .Property("CollectionTypes", &DuelMenu::CollectionTypes)
        .Method("ShowResults", &DuelMenu::ShowResults)
        .Method("ResultsSeen", &DuelMenu::ResultsSeen)
        .Method("FinishDuel", &DuelMenu::FinishDuel)
        .Method("PlaySFX", &DuelMenu::PlaySFX)
        .Method("PlayMusicClip", &DuelMenu::PlayMusicClip);
}

bool DuelMenu::IsAutomated() const
{
    return !GetConfig().PvpDuelManualProgression();
}

void DuelMenu::OnInitialized()
{
    // The section may be absent, here and in OnClose, which undoes this hiding.
    if (auto* top = Menus().HUD().TryGetSection<TopHUDView>())
        top->ForceHideBackButton();
}

void DuelMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    _activeDuel = Systems().GetGameState().Duel().ActiveDuel;
    // Without a duel and a player look, nothing below could run. The page then only waits until it
    // is fully open and moves on to the next one.
    if (!_activeDuel || !_activeDuel->PlayerLook) {
        GameLog::Warning("The duel page was opened without a submitted duel.");
        Scheduler::ScheduleWhen({this, &DuelMenu::OpenNextPage}, {this, &DuelMenu::IsFullyOpen});
        return;
    }

    // The player comes before the opponent: if one is already waiting, OnOpponentFound runs within
    // this call and copies the player's level and status.
    SetupPlayer();
    SetupPlayerCharacter();
    SetSubthemeProfile(_activeDuel->Subtheme);
    // A fresh duel has no opponent yet, so one that has was begun earlier and is resumed.
    if (_activeDuel->Opponent)
        ResumeDuel();
    else
        FindOpponent();
}

void DuelMenu::OnClose()
{
    // The page may close while it still waits for an opponent, and the event must not reach it
    // afterwards.
    EventQueue::UnsubscribeAll(this);
    if (auto* top = Menus().HUD().TryGetSection<TopHUDView>()) {
        top->UndoBackButtonForcedHide();
        top->RefreshAll();
    }
}

void DuelMenu::SetupPlayer()
{
    const PlayerState& player = Systems().GetGameState().Player();
    const int level = player.InfluencerLevel();
    SetUsername(Localization()->GetStringForKey("DuelMenu.DefaultUsername"));
    SetPlayerStatusLevel(FindPlayerStatus());
    SetFollowers(player.Followers());
    SetPlayerLevel(level);

    const LevelController& levels = Systems().GetLevelController();
    // Progress runs from the total that ends the previous level to the total that ends this one.
    // If those are 100 and 200, then 150 followers give 0.5. Level 1 has no previous level and
    // starts from 0.
    const int low = level >= 2 ? levels.GetTotalFollowersToNextLevel(level - 1) : 0;
    const int high = levels.GetTotalFollowersToNextLevel(level);
    SetPlayerLevelProgress(
        InverseLerp(static_cast<float>(low), static_cast<float>(high), static_cast<float>(player.Followers())));
}

DuelMenu::Status DuelMenu::FindPlayerStatus() const
{
    const auto ladder = ProfileUtility::GetStarStatus(Profiles());
    const int level = Systems().GetGameState().Player().GetStatusLevel(ProfileUtility::STAR_STATUS_ID);
    // A missing ladder and an empty one both give -1, which the return below turns into a default
    // status.
    const int top = ladder ? static_cast<int>(ladder->Levels.size()) - 1 : -1;
    if (level > top)
        GameLog::WarningFormat("The status ladder has no level {0}.", level);
    // Testing top first keeps a null ladder from being read and gives clamp a valid range. With
    // five levels top is 4, so a player at level 7 logs the warning and is shown level 4.
    return top < 0 ? Status() : ladder->Levels[std::clamp(level, 0, top)];
}

// The game was closed during this duel: it is settled at once, without the show.
void DuelMenu::ResumeDuel()
{
    // The home page has not been seen since the start, and would open on the runway.
    if (const auto set = Systems().GetDuelController().GetContainingSet(*_activeDuel->Theme))
        Systems().GetGameState().GetUIState().MainMenu->OpenThemeDetails(set->ProfileId, _activeDuel->Theme->ProfileId,
                                                                         _activeDuel->Subtheme->ProfileId);
    // The background is set in the callback, since the layer is only available there.
    Systems().GetSceneController().LoadNewLayer<DefaultLayerController>(
        {this, [this](DefaultLayerController& layer) {
             layer.LoadBackground(Address::Background(_activeDuel->BackgroundId()));
         }});
    // The outcome must be in place before ShowResults applies it.
    SetupData();
    SetupOpponentCharacter();
    ShowResults();
}

void DuelMenu::FindOpponent()
{
    // An opponent already in the queue is used at once; otherwise the page listens until this
    // challenge gets one.
    if (const auto opponent = Systems().GetDuelController().GetNextOpponentForChallenge(*_activeDuel->Challenge))
        OnOpponentFound(opponent);
    else
        EventQueue::Subscribe(this, &DuelMenu::OnAvailableDuelsUpdated);
}

void DuelMenu::OnAvailableDuelsUpdated(const AvailableDuelsUpdated& event)
{
    // The event names every challenge that gained opponents, and those for others leave the page
    // waiting.
    if (std::ranges::count(event.UpdatedChallenges, _activeDuel->Challenge->ProfileId) == 0)
        return;
    // FindOpponent subscribes again if the queue is still empty, so the old subscription has to go
    // first or there would be two.
    EventQueue::Unsubscribe(this, &DuelMenu::OnAvailableDuelsUpdated);
    FindOpponent();
}

void DuelMenu::OnOpponentFound(const std::shared_ptr<DuelOpponentState>& opponent)
{
    // The opponent joins the duel first, because the avatars and the outcome below are taken from
    // the active duel.
    Systems().GetDuelController().AddOpponentToActiveDuel(opponent);
    const std::string& name = opponent->OpponentPlayerName();
    SetOpponentName(name.empty() ? Localization()->GetStringForKey("DuelMenu.DefaultOpponentName") : name);
    // The opponent is shown with the player's own status and level; nothing is read from the
    // opponent for these.
    SetOpponentStatusLevel(_playerStatusLevel);
    SetOpponentLevel(_playerLevel);
    SetupOpponentCharacter();
    SetupData();
    // Comes last, as it may switch to the duel at once, and the view should then find the names
    // and the outcome set.
    SetDuelReady();
}

void DuelMenu::SetDuelReady()
{
    SetIsDuelReady(true);
    const auto begin = [this] { SetCurrentView(Subview::Duel); };
    // The current stage stays up for a minimum time even if an opponent is found immediately. With
    // a minimum of 3 and 1 already gone, the duel starts after 2 more; if the time is used up, it
    // starts now. IsDuelReady is set without this wait.
    if (const double remaining = MinimumOpponentTime - CurrentViewDuration(); remaining > 0)
        Scheduler::ScheduleIn({this, begin}, static_cast<float>(remaining));
    else
        begin();
}

void DuelMenu::RequestAvatar(const std::shared_ptr<PlayerLook>& look, CharacterRenderScope scope,
                             void (DuelMenu::*set)(Avatar))
{
    // The render is delivered through a callback, so the property keeps its old value until that
    // runs. Passing the setter as a member pointer lets one method serve all four avatars.
    Systems().GetCharacterCache().GetRenderedLook(
        look, scope, {this, [this, set](CharacterRenderController& render) { (this->*set)(&render); }});
}

// The player's card shows while a replay waits for its rival, so her face cannot wait for the rival's.
void DuelMenu::SetupPlayerCharacter()
{
    RequestAvatar(_activeDuel->PlayerLook, CharacterRenderScope::FaceSmall, &DuelMenu::SetPlayerFaceAvatar);
    RequestAvatar(_activeDuel->PlayerLook, CharacterRenderScope::BodySmall, &DuelMenu::SetPlayerBodyAvatar);
}

void DuelMenu::SetupOpponentCharacter()
{
    // Needs the opponent to be attached to the active duel already, which both callers ensure.
    const auto& opponentLook = _activeDuel->Opponent->OpponentLook();
    RequestAvatar(opponentLook, CharacterRenderScope::FaceSmall, &DuelMenu::SetOpponentFaceAvatar);
    RequestAvatar(opponentLook, CharacterRenderScope::BodySmall, &DuelMenu::SetOpponentBodyAvatar);
}

void DuelMenu::SetupData()
{
    // Adding the outcome comes first, because the win flag and the user's score are read from the
    // duel afterwards.
    SetOutcome(Systems().GetDuelController().AddOutcomeToActiveDuel());
    SetIsWon(_activeDuel->IsWon());
    if (auto* view = dynamic_cast<DuelMenuView*>(View()))
        view->SetUserScore(_activeDuel->UserScore, ParametersUtility::GetMaxDuelScore(GetParametersData()));
}

void DuelMenu::ShowResults()
{
    // ShowResults can be called from the page's own code and by name through its description. Once
    // rewards are stored, a second call does nothing, so the outcome isn't applied twice.
    if (_rewards || IsClosingOrClosed())
        return;
    SetAndApplyDuelOutcome();
    SetCurrentView(Subview::Results);
}

void DuelMenu::SetAndApplyDuelOutcome()
{
    const ResourceCollection rewards = Systems().GetDuelController().ApplyOutcomeForActiveDuel();
    // The item profiles are stored before the loop below, which works out a collection position
    // for each of them.
    SetRewardItemProfiles(Profiles().GetProfiles<ClothesProfile>(rewards.Clothes));
    SetRewards(rewards);

    CollectionPositions positions;
    for (const auto& item : _rewardItemProfiles)
        positions[item->ProfileId] = CollectionPositionOf(item->ProfileId);
    SetCollectionTypes(std::move(positions));
}

int DuelMenu::CollectionPositionOf(int clothesId) const
{
    std::shared_ptr<CollectionProfile> collection;
    // Clothes that belong to no collection get 0, which is why real positions start at 1.
    if (!Systems().GetProfileLinker().TryGetClothesForCollection(clothesId, collection))
        return 0;
    const auto sets = Profiles().GetAllProfiles<CollectionSetProfile>();
    const auto holder = std::ranges::find_if(
        sets, [&](const auto& set) { return std::ranges::count(set->Collections, collection->ProfileId) > 0; });
    // An item whose collection is in the second set has index 1 and so gets position 2.
    return static_cast<int>(holder - sets.begin()) + 1;
}

void DuelMenu::ResultsSeen()
{
    // A duel that paid nothing skips the rewards stage.
    if (_rewards && _rewards->IsEmpty())
        FinishDuel();
    else
        SetCurrentView(Subview::Rewards);
}

void DuelMenu::FinishDuel()
{
    if (IsClosingOrClosed())
        return;
    // Closing first makes the guard above stop a second call, such as one from a repeated tap.
    Close();
    // The main menu's state is moved to the theme's next subtheme before the next page opens, so
    // that the menu can show it from the start.
    Systems().GetGameState().GetUIState().MainMenu->ChangeSubthemeDetails(
        Systems().GetDuelController().GetIDOfNextSubthemeForTheme(*_activeDuel->Theme));
    OpenNextPage();
}

void DuelMenu::OpenNextPage()
{
    RewardsPageMenu::OpenIfDueElseMainMenu(Systems());
}

void DuelMenu::PlaySFX(const std::string& clipName, float volume, float delay)
{
    // Sound requests go to the audio manager unchanged, so the stages can ask for them by name
    // through the page.
    Systems().GetAudio().PlayEffect(clipName, volume, delay);
}

void DuelMenu::PlayMusicClip(const std::string& clipName, bool loop, bool isSingle, bool fadeIn, float fadeInDuration,
                             bool fadeOut, float fadeOutDuration, float delay)
{
    Systems().GetAudio().PlayMusicClip(clipName, loop, isSingle, fadeIn, fadeInDuration, fadeOut, fadeOutDuration,
                                       delay);
}

} // namespace Quorvel::Game
