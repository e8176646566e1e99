/*
 * Runs the voting page from one challenge's sequence of rounds into the next. StartAndOpen starts
 * the sequence in VotingController, and Setup keeps the challenge until the view has loaded and
 * SetupChallenge can show it. CharacterChosen then casts a vote, and ResultAnimationEnded goes on
 * to the next round or the next challenge. Pairs pass through StorePair into one slot per round on
 * each side, the current one first and the following one ahead of need. When the current pair is
 * missing, the page waits, asks again on a timer and picks up from OnVotingPairReceived.
 */
#include "game/voting/screens/NewVotingMenu.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/scene/SceneController.h"
#include "core/events/EventQueue.h"
#include "core/time/Scheduler.h"
#include "data/player/GameResource.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/DefaultLayerController.h"
#include "game/home/records/MainMenuState.h"
#include "game/home/screens/MainMenu.h"
#include "game/home/screens/TopHUDView.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/screens/ExtraTicketNotificationCell.h"
#include "game/voting/VotingController.h"
#include "game/voting/records/VotingEvents.h"
#include "game/voting/records/VotingState.h"
#include "game/voting/screens/NewVotingMenuView.h"
#include "host/base/Clock.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuEvents.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"

namespace Quorvel::Game {
namespace {

/// A failed request for pairs raises no event, so a waiting page asks again this often.
constexpr float PairRetrySeconds = 3;

} // namespace

NewVotingMenu::PlayerData NewVotingMenu::PlayerData::ExtractFromVotingResult(const VotingResult& pair, PlayerSide side,
                                                                             int pairIndex, int round, int challengeId)
{
    // Both sides of a pair get the same round, index and challenge, and differ only in the outfit
    // read here.
    const PlayerOutfitData& outfit = side == PlayerSide::Left ? pair.FirstPlayer : pair.SecondPlayer;
    return {.Round = round,
            .RoundIndex = SlotOf(round),
            .PairIndex = pairIndex,
            .Name = outfit.PlayerName,
            .Username = outfit.Username,
            .WinRate = outfit.GetWinPercentage(),
            .Look = outfit.Look,
            .Side = side,
            .ChallengeId = challengeId};
}

bool NewVotingMenu::PlayerData::operator==(const PlayerData& other) const
{
    // Look is compared by pointer, so an equal look loaded as another object counts as different.
    // Round is left out: the same pair stays equal if it is stored for another round.
    return Username == other.Username && Look == other.Look && Side == other.Side && PairIndex == other.PairIndex &&
           ChallengeId == other.ChallengeId;
}

std::string NewVotingMenu::PlayerData::ToString() const
{
    // Round 2 on the left of challenge 7 for user ann reads [ann-2[1]-Left-7].
    return Format("[{0}-{1}[{2}]-{3}-{4}]", Username, Round, RoundIndex, Side == PlayerSide::Left ? "Left" : "Right",
                  ChallengeId);
}

void NewVotingMenu::Describe(Type<NewVotingMenu>& type)
{
    using Self = NewVotingMenu;
    type.Base<BaseMenuPage>()
        .Attribute(ControlsCell<ExtraTicketNotificationCell>())
        .Property("HUD", &Self::HUD)
        .Property("Challenge", &Self::Challenge)
        .Property("NextChallenge", &Self::NextChallenge)
        .Property("PlayersAvailable", &Self::PlayersAvailable)
        .Property("CurrentView", &Self::CurrentView)
        .Property("AllLeftPlayerData", &Self::AllLeftPlayerData)
        .Property("AllRightPlayerData", &Self::AllRightPlayerData)
        .Property("TicketBoostActive", &Self::TicketBoostActive)
        .Property("Rewards", &Self::Rewards)
        .Property("RoundNumber", &Self::RoundNumber)
        .Property("ShowExtraTicketOffer", &Self::ShowExtraTicketOffer)
        .Method("GetLookRender", &Self::GetLookRender)
        .Method("BuyOffer", &Self::BuyOffer)
        .Method("SwitchView", &Self::SwitchView)
        .Method("GetRewardTicketAmount", &Self::GetRewardTicketAmount)
        .Method("CharacterChosen", &Self::CharacterChosen)
        .Method("ResultAnimationEnded", &Self::ResultAnimationEnded)
        .Method("ContinueFromInterlude", &Self::ContinueFromInterlude);
}

void NewVotingMenu::StartAndOpen(GameSystemProvider& systems, const std::shared_ptr<VotingChallengeProfile>& challenge)
{
    MenuManager& menus = systems.GetUI().GetMenuManager();
    // A popup over the page itself may ask too, and must not reset the sequence under way.
    if (!challenge || menus.IsCurrentPage<NewVotingMenu>())
        return;
    // Comes before Setup, which expects a sequence that has already started.
    systems.GetVotingController().StartVoting(challenge->ProfileId);
    menus.OpenPage<NewVotingMenu>()->Setup(challenge);
}

VotingController& NewVotingMenu::Voting() const
{
    return Systems().GetVotingController();
}

void NewVotingMenu::OnInitialized()
{
    // StorePair sets slots by index, so all of them must exist before the first pair is stored.
    // Each side gets a collection of its own.
    const std::vector<std::optional<PlayerData>> empty(MAX_ROUNDS);
    SetAllLeftPlayerData(std::make_shared<Slots>(empty));
    SetAllRightPlayerData(std::make_shared<Slots>(empty));
    SetHUD(&Menus().HUD());
    SetCurrentView(Subview::Interlude);
    SetRoundNumber(1);
}

void NewVotingMenu::Setup(std::shared_ptr<VotingChallengeProfile> challenge)
{
    // Only kept here. _challenge stays null until OnViewLoaded, and OnClose relies on that to tell
    // whether a challenge was ever shown.
    _challengeSetupData = std::move(challenge);
    // Asked for now, so that the pairs can be on their way while the view loads.
    Voting().FetchUncachedPairsForVoting(_challengeSetupData->ProfileId);
    TakeUpTicketBoost();
    SetShowExtraTicketOffer(IsExtraTicketOnOffer());
    // The first vote is timed from here, unless its pair comes late and SetupRound starts the
    // clock again.
    _lookingSince = Clock::Realtime();
}

void NewVotingMenu::OnSetupAdditionalBinders()
{
    View()->AddBinder(Voting().GetVotingState(), VOTING_STATE_SOURCE_ID);
}

void NewVotingMenu::OnViewLoaded()
{
    BaseMenuPage::OnViewLoaded();
    SetupChallenge(_challengeSetupData);
    if (auto* top = _hud->TryGetSection<TopHUDView>())
        top->UndoBackButtonForcedHide();
    // Comes after SetupChallenge, since the handler needs _challenge to be set.
    EventQueue::Subscribe(this, &NewVotingMenu::OnVotingPairReceived);
}

void NewVotingMenu::OnClose()
{
    // Neither an event nor the timer may reach the page once it has closed.
    EventQueue::UnsubscribeAll(this);
    _pairRetry.Stop();
    // The ticket may not have reached the counter yet.
    if (_rewards)
        _hud->ResourceRefresh(GameResource::Tickets.Name);
    if (!_challenge)
        return;
    // Cleared before the fetch, so that the fetch starts without the pairs of this sequence.
    Voting().ClearEventCache(_challenge->ProfileId);
    Voting().FetchUncachedPairsForVoting(_challenge->ProfileId);
}

Action<const PageLoaded&> NewVotingMenu::CustomBackButtonHandler()
{
    return {this, &NewVotingMenu::HandleBackButton};
}

void NewVotingMenu::HandleBackButton(const PageLoaded&)
{
    auto* top = _hud->TryGetSection<TopHUDView>();
    if (!top)
        return;
    const auto goHome = [this] {
        // The tab is chosen before the main menu opens, so that it opens on voting.
        Systems().GetGameState().GetUIState().MainMenu->OpenTab(MainMenuTab::Voting);
        Menus().OpenPage<MainMenu>();
    };
    // The old back action is cleared first, which leaves going home as the one that applies.
    top->ClearBackButton();
    top->SetBackCallback({this, goHome});
}

void NewVotingMenu::GetLookRender(Value tag, std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                                  Action<CharacterRenderController&> callback)
{
    Systems().GetCharacterCache().GetRenderedLook(std::move(look), scope, std::move(callback), std::move(tag));
}

int NewVotingMenu::GetRewardTicketAmount() const
{
    return Voting().GetTicketRewardAmount();
}

// The extra ticket

bool NewVotingMenu::IsExtraTicketOnOffer() const
{
    // An extra ticket that is already active hides the offer, even while one is running. Setup
    // asks this once, so the property does not follow offers that begin later.
    return !Voting().GetVotingState().ExtraTicketActive() &&
           std::ranges::any_of(Systems().GetSpecialOfferManager().GetActiveOffers(),
                               [](const auto& offer) { return offer->Type == SpecialOfferType::ExtraTicket; });
}

void NewVotingMenu::BuyOffer(const std::shared_ptr<InAppProfile>& package)
{
    // The offer goes away only when this callback runs. Until then the page still shows it.
    const auto bought = [this] {
        SetShowExtraTicketOffer(false);
        Menus().OpenMenu<InAppConfirmationMenu>()->Setup(0, GameResource::Tickets, false);
    };
    // Held in a member because the purchase can finish after this method has returned.
    _inAppHandler = std::make_shared<InAppHandler>(Systems(), Action<const std::string&>{}, Action<>{this, bought});
    _inAppHandler->Buy(package);
}

// Challenges

void NewVotingMenu::TakeUpTicketBoost()
{
    SetTicketBoostActive(Voting().IsTicketBoostActive);
    // The page and the controller take the same snapshot, so a boost that ends midway does not
    // change a sequence under way.
    Voting().TicketBoostVotingInProgress = _ticketBoostActive;
}

void NewVotingMenu::SetupChallenge(std::shared_ptr<VotingChallengeProfile> challenge)
{
    // Read before the move, which leaves the parameter null.
    const int id = challenge->ProfileId;
    SetChallenge(std::move(challenge));
    LoadBackground();
    // The count of votes cast plus one: no entry gives round 1, and two votes give round 3.
    SetRoundNumber(Voting().GetVotingState().VotingProgress.GetOrDefault(id) + 1);
    // OnClose takes a set reward as a sign that the ticket counter needs a refresh, so the last
    // sequence's must not linger.
    SetRewards(std::nullopt);
    Voting().FetchUncachedPairsForVoting(id);
    // When the current pair is missing, preloading is left to SetupRound, which runs once pairs
    // arrive.
    if (SetupCurrentPair())
        PreloadFollowingPair();
}

void NewVotingMenu::LoadBackground()
{
    // Runs when the layer is ready and reads _challenge at that moment, so it loads the background
    // of whichever challenge is shown by then.
    const auto load = [this](DefaultLayerController& layer) {
        if (const auto challenge = Profiles().GetProfile<VotingChallengeProfile>(_challenge->ProfileId))
            layer.LoadBackground(Address::Background(challenge->BackgroundOrDefault()));
    };
    Systems().GetSceneController().LoadNewLayer<DefaultLayerController>({this, load});
}

std::shared_ptr<VotingChallengeProfile> NewVotingMenu::GetNextChallengeProfile() const
{
    // The first ongoing challenge other than the current one. When there is no other, the current
    // one is played again.
    for (const auto& challenge : Voting().GetOngoingVotingChallenges())
        if (challenge->ProfileId != _challenge->ProfileId)
            return challenge;
    return _challenge;
}

void NewVotingMenu::StartNextChallenge()
{
    TakeUpTicketBoost();
    // Chosen afresh, as the ongoing challenges may have changed since the choice made halfway.
    _nextChallengeProfile = GetNextChallengeProfile();
    // Comes before SetupChallenge, which reads the progress of the new sequence to find its round.
    Voting().StartVoting(_nextChallengeProfile->ProfileId);
    SetupChallenge(_nextChallengeProfile);
    SetCurrentView(Subview::Interlude);
}

// Rounds

void NewVotingMenu::CharacterChosen(const std::string& username)
{
    const int id = _challenge->ProfileId;
    // Rounded to hundredths: 3.14159 becomes 314.159, then 314, then 3.14.
    const double seconds = std::round((Clock::Realtime() - _lookingSince) * 100) / 100;
    Voting().VoteForPair(id, username, seconds);
    // After the fifth vote this is 6, whose slot is that of round 1.
    SetRoundNumber(_roundNumber + 1);

    // Asked after the vote, so that the vote just cast counts towards the end of the sequence.
    if (Voting().IsVotingSequenceDone(id)) {
        SetRewards(Voting().GiveReward(id));
        Voting().ClearEventCache(id);
        // The next challenge waits for the animation, so that the result of the last vote can
        // still be seen.
        _setupNewChallengeAfterResultAnimation = true;
    } else {
        // The view moves on only once this pair is drawn, and it may not have been there to preload.
        SetupCurrentPair();
    }
}

void NewVotingMenu::ResultAnimationEnded()
{
    if (IsClosingOrClosed())
        return;
    // Read and reset in one step, or the next round's animation would also start a new challenge.
    if (std::exchange(_setupNewChallengeAfterResultAnimation, false))
        StartNextChallenge();
    else
        SetupRound();
}

void NewVotingMenu::SetupRound()
{
    // With no pair yet, the rest waits: OnVotingPairReceived calls this method again when pairs
    // come in.
    if (!SetupCurrentPair())
        return;
    // Restarted only once a pair is there, so neither the result animation nor the wait counts as
    // looking time.
    _lookingSince = Clock::Realtime();
    // Integer division, so an interval of 5 does this in round 2. It leaves the remaining rounds
    // for the next challenge's pairs to arrive.
    if (_roundNumber == GetParametersData().VotingRewardInterval / 2) {
        SetNextChallenge(GetNextChallengeProfile());
        Voting().FetchUncachedPairsForVoting(_nextChallengeProfile->ProfileId);
    }
    PreloadFollowingPair();
}

// Pairs

bool NewVotingMenu::SetupCurrentPair()
{
    int pairIndex = 0;
    const auto pair = Voting().GetNextVotingPair(_challenge->ProfileId, pairIndex);
    SetPlayersAvailable(pair != nullptr);
    // Stored even when null, which empties the round's slots and tells the view.
    StorePair(pair.get(), pairIndex, _roundNumber, _challenge->ProfileId);

    // Makes OnVotingPairReceived act on the next arrival. Once a pair is found, arrivals are
    // ignored.
    _displayCharactersWhenTheyArrive = !pair;
    // The earlier timer is stopped before another is set, so calling this repeatedly while waiting
    // does not pile up requests.
    _pairRetry.Stop();
    if (!pair)
        _pairRetry = Scheduler::ScheduleIn({this, &NewVotingMenu::AskAgainForPairs}, PairRetrySeconds);
    return pair != nullptr;
}

void NewVotingMenu::PreloadFollowingPair()
{
    const int id = _challenge->ProfileId;
    int pairIndex = 0;
    // Round 1 of the next challenge goes into slot 0, while round 5 on screen uses slot 4. The id
    // check matters because _nextChallengeProfile may name the challenge being played.
    if (_roundNumber == MAX_ROUNDS && _nextChallengeProfile && _nextChallengeProfile->ProfileId != id) {
        const int nextId = _nextChallengeProfile->ProfileId;
        const auto first = Voting().GetNextVotingPair(nextId, pairIndex);
        StorePair(first.get(), pairIndex, 1, nextId);
    } else if (!Voting().IsLastRound(id)) {
        std::shared_ptr<VotingResult> following;
        // Called only for the index of the current pair. The one to preload is the next: index 7
        // leads to 8.
        Voting().GetNextVotingPair(id, pairIndex);
        Voting().TryGetVotingPair(id, ++pairIndex, following);
        // Stays null when that pair has not arrived, and the slot is then emptied.
        StorePair(following.get(), pairIndex, _roundNumber + 1, id);
    }
}

// Without a pair the slot is emptied, so that nothing of an earlier sequence can pass for it.
void NewVotingMenu::StorePair(const VotingResult* pair, int pairIndex, int round, int challengeId)
{
    const auto entry = [&](PlayerData::PlayerSide side) -> std::optional<PlayerData> {
        if (!pair)
            return std::nullopt;
        return PlayerData::ExtractFromVotingResult(*pair, side, pairIndex, round, challengeId);
    };
    // Both sides are set before the view is told, so it does not see a new look beside an old one.
    _allLeftPlayerData->Set(SlotOf(round), entry(PlayerData::PlayerSide::Left));
    _allRightPlayerData->Set(SlotOf(round), entry(PlayerData::PlayerSide::Right));
    if (auto* view = dynamic_cast<NewVotingMenuView*>(View()))
        view->UpdatedCharacter(round);
}

void NewVotingMenu::AskAgainForPairs()
{
    Voting().FetchUncachedPairsForVoting(_challenge->ProfileId);
    // Sets itself again each time, until SetupCurrentPair or OnClose stops it.
    _pairRetry = Scheduler::ScheduleIn({this, &NewVotingMenu::AskAgainForPairs}, PairRetrySeconds);
}

void NewVotingMenu::OnVotingPairReceived(const VotingPairReceivedEvent&)
{
    // The event is not checked for its challenge. If the pairs were for another one, SetupRound
    // finds none and the wait goes on. Without the flag, an arrival during a round would restart
    // the clock on the vote.
    if (_displayCharactersWhenTheyArrive)
        SetupRound();
}

} // namespace Quorvel::Game
