#pragma once

#include "host/base/Signal.h"

#include <string>
#include <vector>

namespace Quorvel::Game {

class CharacterCache;
class CharacterRenderController;
class CommunityTopOutfitData;
class FinishedVotingEventState;
class GameSystemProvider;
class LeaderboardData;
class PlayerLook;
class VotingChallengeProfile;

/// Where a profile was opened from, in the words of the analytics.
namespace ProfileOrigin {
inline constexpr char LOCAL[] = "Local";
inline constexpr char LEADERBOARD[] = "VotingChallengeResults";
inline constexpr char COMMUNITY[] = "SocialTab";
inline constexpr char DEBUG[] = "Debug";
} // namespace ProfileOrigin

/// A runway look on a profile. Its look and its challenge are never null.
struct PlayerLookRankData
{
    std::shared_ptr<Game::PlayerLook> PlayerLook;
    std::shared_ptr<Game::PlayerLook> AvatarLook;
    float DisplayedScore = 0;
    int Rank = 0;
    std::shared_ptr<VotingChallengeProfile> Profile;
    bool CanBuyOutfit = false;
};

/// Makes the pictures of a profile.
class PlayerProfileRenderData
{
public:
    using Looks = std::vector<std::shared_ptr<PlayerLook>>;

    PlayerProfileRenderData(std::shared_ptr<PlayerLook> profileLook, Looks runwayLooks, CharacterCache& cache);

    void LoadProfileLook(Action<CharacterRenderController&> onLookLoaded) const;
    void LoadRunwayLook(Action<CharacterRenderController&> onLookLoaded, int index) const;
    void UpdateWithLooks(Looks looks) { _runwayLooks = std::move(looks); }

private:
    std::shared_ptr<PlayerLook> _profileLook;
    Looks _runwayLooks;
    CharacterCache& _cache;
};

/// What the profile page shows: the player herself, or somebody whom she visits. A visited profile starts with the one
/// look that led to it, and the server's answer completes it.
class PlayerProfileData
{
public:
    using Challenge = std::shared_ptr<VotingChallengeProfile>;
    using Results = std::vector<std::shared_ptr<FinishedVotingEventState>>;

    /// The most looks that a visited profile lists.
    static constexpr int ENTRIES_DISPLAYED = 5;

    static std::shared_ptr<PlayerProfileData> CreateFromState(GameSystemProvider& systems);
    static std::shared_ptr<PlayerProfileData>
    CreateFromLeaderboardData(GameSystemProvider& systems, const LeaderboardData& entry, const Challenge& challenge);
    static std::shared_ptr<PlayerProfileData> CreateFromCommunityTopOutfitData(GameSystemProvider& systems,
                                                                               const CommunityTopOutfitData& data,
                                                                               const Challenge& challenge);

    const std::string& PlayerName() const { return _playerName; }
    /// An empty name becomes a prompt on the player's own profile, and the account's name on any other.
    void SetPlayerName(const std::string& name);

    /// Merges the server's answer, and raises OnUpdated.
    void SetAdditionallyLoadedData(GameSystemProvider& systems, const std::string& playerName, int followers,
                                   Results bestOutfits);

    PlayerProfileRenderData::Looks GetRunwayLooks() const;
    void UpdateRenderData(GameSystemProvider& systems);
    /// From the first UpdateRenderData on.
    const PlayerProfileRenderData& RenderData() const { return _renderData.value(); }

    /// Appends five made-up looks, for work on the page.
    void DEBUG_FillData(GameSystemProvider& systems);

    /// The account's name.
    std::string Username;
    int Followers = 0;
    int Level = 1;
    float LevelProgressNormalized = 0;
    std::string StatusName;
    std::shared_ptr<PlayerLook> ProfileLook;
    std::vector<PlayerLookRankData> RankedLooks;
    /// It is the player's own.
    bool ShowSelfOnlyElements = false;
    bool IsComplete = false;
    /// A ProfileOrigin.
    std::string Origin;
    Signal<> OnUpdated;

private:
    static std::shared_ptr<PlayerProfileData> CreateVisited(GameSystemProvider& systems, const std::string& username,
                                                            int level, int status, PlayerLookRankData look);
    void SetFollowers(GameSystemProvider& systems, int followers);

    std::string _playerName;
    std::string _playerNamePlaceholder;
    std::optional<PlayerProfileRenderData> _renderData;
};

} // namespace Quorvel::Game
