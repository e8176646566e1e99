#pragma once

#include "game/voting/records/LeaderboardData.h"
#include "ui/menus/BaseMenuPage.h"

namespace Quorvel::Game {

class PlayerProfileData;
class WorkerResponse;

/// A player's face, level and best runway looks. Opened without Setup it is the player's own, and leads to the closet,
/// the settings and a change of name.
class ProfileMenu final : public BaseMenuPage
{
public:
    static constexpr int PLAYER_STATE_SOURCE_ID = 2;

    static void Describe(Type<ProfileMenu>& type);

    /// False, with a popup that says why, for a player whose game is newer: she may wear clothes that this one lacks.
    static bool CheckVersionForVisit(GameSystemProvider& systems, const std::string& version);
    /// Reports the visit, which the submission `uuid` led to, and opens the page. The caller then sets the way back.
    static ProfileMenu& Visit(GameSystemProvider& systems, const std::shared_ptr<PlayerProfileData>& data,
                              const std::string& uuid);

    /// Asks the server for what an incomplete profile lacks.
    ProfileMenu& Setup(std::shared_ptr<PlayerProfileData> data);
    void SetupBackToLeaderboardButton(int challengeId, Leaderboard entries, std::string openLocation);
    void SetupBackToSocialButton(int index);

    bool IsLocal() const;

    MenuDisplayMode DefaultDisplayMode() const override { return MenuDisplayMode::Single; }
    bool IsUnique() const override { return true; }
    bool AllowQueuedPopups() const override { return false; }
    HUDSection HUDSectionsToHide() const override { return IsLocal() ? HUDSection::None : HUDSection::Bottom; }
    HUDSection HUDSectionsToShow() const override { return IsLocal() ? HUDSection::Both : HUDSection::Top; }
    Action<const PageLoaded&> CustomBackButtonHandler() override;
    StateInfo AdditionalStateInfo() const override { return {{"isOwn", IsLocal() ? "true" : "false"}}; }

    QUORVEL_PROPERTY(std::shared_ptr<PlayerProfileData>, PlayerData, _playerData);
    QUORVEL_PROPERTY(std::string, BackButtonLabel, _backButtonLabel);

private:
    void OnInitialized() override;
    void OnSetupAdditionalBinders() override;
    void OnRemainingPlayerDataArrived(const WorkerResponse& response);
    void HandleBackButton(const PageLoaded&);

    void ReturnToMainMenuLeaderboard();
    void ReturnToAutomaticMainMenuLeaderboard();
    void ReturnToSocial();

    void Edit();
    void Closet();
    void Settings();
    void Back() { _returnCallback(); }

    LeaderboardMenuInfo _leaderboardInfo;
    int _socialPanelIndex = 0;
    Action<> _returnCallback;
};

} // namespace Quorvel::Game
