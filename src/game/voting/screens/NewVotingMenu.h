#pragma once

#include "core/model/ObservableCollection.h"
#include "data/player/ResourceCollection.h"
#include "game/store/InAppPurchaseManager.h"
#include "host/base/Routine.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

class CharacterRenderController;
class HUDController;
class PlayerLook;
class VotingChallengeProfile;
class VotingController;
enum class CharacterRenderScope;
struct VotingPairReceivedEvent;
struct VotingResult;

/// The page on which the player votes for tickets: a challenge's card, five pairs of looks, and on to the next
/// challenge.
class NewVotingMenu final : public BaseMenuPage
{
public:
    static constexpr int MAX_ROUNDS = 5;
    static constexpr int VOTING_STATE_SOURCE_ID = 1;

    enum class Subview
    {
        Duel,
        Interlude
    };

    /// One look of a pair.
    struct PlayerData
    {
        enum class PlayerSide
        {
            Left,
            Right
        };

        static PlayerData ExtractFromVotingResult(const VotingResult& pair, PlayerSide side, int pairIndex, int round,
                                                  int challengeId);
        /// Whether it is the same look in the same pair.
        bool operator==(const PlayerData& other) const;
        std::string ToString() const;

        int Round = 0;
        /// Its round's slot.
        int RoundIndex = 0;
        int PairIndex = 0;
        std::string Name;
        std::string Username;
        float WinRate = 0;
        std::shared_ptr<PlayerLook> Look;
        PlayerSide Side = PlayerSide::Left;
        int ChallengeId = 0;
    };

    /// One side's looks by slot. A slot is empty while its pair has not arrived.
    using Slots = ObservableCollection<std::optional<PlayerData>>;

    static void Describe(Type<NewVotingMenu>& type);
    /// Each round of a sequence has a slot. The round after the last has that of the first.
    static int SlotOf(int round) { return (round + MAX_ROUNDS - 1) % MAX_ROUNDS; }
    /// Starts a sequence of votes on the challenge and opens the page for it. Does nothing without a challenge.
    static void StartAndOpen(GameSystemProvider& systems, const std::shared_ptr<VotingChallengeProfile>& challenge);

    /// After VotingController::StartVoting, and before the view has loaded.
    void Setup(std::shared_ptr<VotingChallengeProfile> challenge);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    bool AllowQueuedPopups() const override { return false; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::None; }
    Action<const PageLoaded&> CustomBackButtonHandler() override;

    QUORVEL_PROPERTY(Handle<HUDController>, HUD, _hud);
    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, Challenge, _challenge);
    /// Chosen halfway through a sequence, so that its pairs arrive in time.
    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, NextChallenge, _nextChallengeProfile);
    QUORVEL_PROPERTY(bool, PlayersAvailable, _playersAvailable);
    QUORVEL_PROPERTY(Subview, CurrentView, _currentView);
    QUORVEL_COLLECTION_PROPERTY(Slots, AllLeftPlayerData, _allLeftPlayerData);
    QUORVEL_COLLECTION_PROPERTY(Slots, AllRightPlayerData, _allRightPlayerData);
    /// For the whole of a sequence that began while the boost ran.
    QUORVEL_PROPERTY(bool, TicketBoostActive, _ticketBoostActive);
    /// What the sequence has paid, once it is over.
    QUORVEL_PROPERTY(std::optional<ResourceCollection>, Rewards, _rewards);
    /// From 1, and one past the last round after the last vote.
    QUORVEL_PROPERTY(int, RoundNumber, _roundNumber);
    QUORVEL_PROPERTY(bool, ShowExtraTicketOffer, _showExtraTicketOffer);

private:
    void OnInitialized() override;
    void OnSetupAdditionalBinders() override;
    void OnViewLoaded() override;
    void OnClose() override;

    void GetLookRender(Value tag, std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                       Action<CharacterRenderController&> callback);
    void SwitchView(Subview view) { SetCurrentView(view); }
    int GetRewardTicketAmount() const;
    void CharacterChosen(const std::string& username);
    void ResultAnimationEnded();
    void ContinueFromInterlude() { SetCurrentView(Subview::Duel); }
    void BuyOffer(const std::shared_ptr<InAppProfile>& package);
    void HandleBackButton(const PageLoaded& event);

    bool IsExtraTicketOnOffer() const;
    void TakeUpTicketBoost();
    void SetupChallenge(std::shared_ptr<VotingChallengeProfile> challenge);
    void LoadBackground();
    void SetupRound();
    bool SetupCurrentPair();
    void PreloadFollowingPair();
    void StorePair(const VotingResult* pair, int pairIndex, int round, int challengeId);
    void AskAgainForPairs();
    void OnVotingPairReceived(const VotingPairReceivedEvent& event);
    std::shared_ptr<VotingChallengeProfile> GetNextChallengeProfile() const;
    void StartNextChallenge();
    VotingController& Voting() const;

    std::shared_ptr<VotingChallengeProfile> _challengeSetupData;
    std::shared_ptr<InAppHandler> _inAppHandler;
    double _lookingSince = 0;
    RoutineHandle _pairRetry;
    bool _displayCharactersWhenTheyArrive = false;
    bool _setupNewChallengeAfterResultAnimation = false;
};

} // namespace Quorvel::Game
