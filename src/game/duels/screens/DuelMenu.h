#pragma once

#include "data/player/ResourceCollection.h"
#include "data/profiles/ClothesProfile.h"
#include "game/duels/records/Duel.h"
#include "game/home/records/StatusProfile.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

class CharacterRenderController;
enum class CharacterRenderScope;
struct AvailableDuelsUpdated;

/// Plays the duel in progress, from meeting the opponent to the reward cards. There is no way back out of it.
class DuelMenu final : public BaseMenuPage
{
public:
    enum class Subview
    {
        Opponent,
        Duel,
        Results,
        Rewards
    };

    using Avatar = Handle<CharacterRenderController>;
    using Rounds = std::vector<DuelRoundOutcome>;
    using Status = std::optional<StatusLevelData>;
    /// From a garment's id to the position of its collection's set, from 1; 0 for a garment in no collection.
    using CollectionPositions = std::map<int, int>;

    /// Seconds for which the two cards show, however soon the opponent is found.
    static constexpr double MinimumOpponentTime = 5;

    static void Describe(Type<DuelMenu>& type);

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    bool AllowQueuedPopups() const override { return false; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::Both; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::None; }

    /// Otherwise each step of the scoring waits for a tap.
    bool IsAutomated() const;

    QUORVEL_PROPERTY(Subview, CurrentView, _currentView);
    QUORVEL_PROPERTY(std::string, Username, _username);
    QUORVEL_PROPERTY(std::string, OpponentName, _opponentName);
    QUORVEL_PROPERTY(Status, PlayerStatusLevel, _playerStatusLevel);
    QUORVEL_PROPERTY(int, Followers, _followers);
    QUORVEL_PROPERTY(int, PlayerLevel, _playerLevel);
    QUORVEL_PROPERTY(float, PlayerLevelProgress, _playerLevelProgress);
    /// An opponent comes without a status or a level, and is shown with the player's own.
    QUORVEL_PROPERTY(Status, OpponentStatusLevel, _opponentStatusLevel);
    QUORVEL_PROPERTY(int, OpponentLevel, _opponentLevel);
    QUORVEL_PROPERTY(std::shared_ptr<DuelSubthemeProfile>, SubthemeProfile, _subthemeProfile);
    QUORVEL_PROPERTY(Rounds, Outcome, _outcome);
    QUORVEL_PROPERTY(bool, IsWon, _isWon);
    QUORVEL_PROPERTY(bool, IsDuelReady, _isDuelReady);
    QUORVEL_PROPERTY(Avatar, PlayerFaceAvatar, _playerFaceAvatar);
    QUORVEL_PROPERTY(Avatar, PlayerBodyAvatar, _playerBodyAvatar);
    QUORVEL_PROPERTY(Avatar, OpponentFaceAvatar, _opponentFaceAvatar);
    QUORVEL_PROPERTY(Avatar, OpponentBodyAvatar, _opponentBodyAvatar);
    QUORVEL_PROPERTY(ClothesList, RewardItemProfiles, _rewardItemProfiles);
    /// Absent until the duel has paid.
    QUORVEL_PROPERTY(std::optional<ResourceCollection>, Rewards, _rewards);
    QUORVEL_PROPERTY(CollectionPositions, CollectionTypes, _collectionTypes);

private:
    void OnInitialized() override;
    void OnViewLoaded() override;
    void OnClose() override;

    void SetupPlayer();
    Status FindPlayerStatus() const;
    void ResumeDuel();
    void FindOpponent();
    void OnAvailableDuelsUpdated(const AvailableDuelsUpdated& event);
    void OnOpponentFound(const std::shared_ptr<DuelOpponentState>& opponent);
    void SetDuelReady();
    void RequestAvatar(const std::shared_ptr<PlayerLook>& look, CharacterRenderScope scope,
                       void (DuelMenu::*set)(Avatar));
    void SetupPlayerCharacter();
    void SetupOpponentCharacter();
    void SetupData();
    void SetAndApplyDuelOutcome();
    int CollectionPositionOf(int clothesId) const;
    void OpenNextPage();

    void ShowResults();
    void ResultsSeen();
    void FinishDuel();
    void PlaySFX(const std::string& clipName, float volume, float delay);
    void PlayMusicClip(const std::string& clipName, bool loop, bool isSingle, bool fadeIn, float fadeInDuration,
                       bool fadeOut, float fadeOutDuration, float delay);

    /// Outlives its time as the controller's active duel.
    std::shared_ptr<Duel> _activeDuel;
};

using DuelSubview = DuelMenu::Subview;
QUORVEL_ENUM(DuelSubview, Opponent, Duel, Results, Rewards)

} // namespace Quorvel::Game
