#pragma once

#include "game/closet/character/CharacterRenderScope.h"
#include "game/voting/records/LeaderboardData.h"
#include "ui/menus/BaseGameMenu.h"

namespace Quorvel::Game {

class CharacterRenderController;
class VotingChallengeProfile;
struct VotingLeaderboardUserFullDataReceivedEvent;

/// The ranking of one runway challenge, with a close look at one entry.
class RunwayLeaderboardPopup final : public BaseGameMenu
{
public:
    using Entry = std::shared_ptr<LeaderboardData>;

    static void Describe(Type<RunwayLeaderboardPopup>& type);

    /// The location says, for analytics, what opened the popup.
    void Setup(int challengeId, Leaderboard data, std::string openLocation);
    void Setup(const LeaderboardMenuInfo& info);

    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    /// The view sends such a tap to TapClose, like the close button's.
    bool CloseOnBackgroundTap() const override { return false; }

    QUORVEL_PROPERTY(std::shared_ptr<VotingChallengeProfile>, Challenge, _challenge);
    /// By rank, except that a player who is not among the first hundred comes first.
    QUORVEL_PROPERTY(Leaderboard, PlayerList, _playerList);
    /// The player's own account name.
    QUORVEL_PROPERTY(std::string, PlayerName, _playerName);
    /// Null in an empty list.
    QUORVEL_PROPERTY(Entry, SelectedPlayerData, _selectedPlayerData);
    /// The rest of the selected entry has been asked for.
    QUORVEL_PROPERTY(bool, IsFetching, _isFetching);

private:
    void OnViewLoaded() override;
    void OnClose() override;
    void SelectEntry(int index);
    void Select(const Entry& entry);
    void OnFullDataReceived(const VotingLeaderboardUserFullDataReceivedEvent& event);
    std::string GetStatusName(int status) const;
    void GetLookRender(std::shared_ptr<PlayerLook> look, CharacterRenderScope scope,
                       Action<CharacterRenderController&> callback);
    void VisitPlayer();
    void TapClose();

    int _challengeId = 0;
    std::string _openLocation = "unknown";
    bool _didPlayerApply = false;
};

} // namespace Quorvel::Game
