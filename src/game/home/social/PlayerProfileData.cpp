/*
 * Builds the data behind a profile screen, for the player or for somebody visited from a
 * leaderboard or the community page. The local profile is complete at once. A visited one starts
 * with what its entry holds, at most one ranked look, and SetAdditionallyLoadedData later adds the
 * name, followers and best outfits, rebuilds the render data and announces the update. The render
 * data keeps the looks and asks the character cache for pictures on demand. Level must be set
 * before followers, because progress is computed from both.
 */
#include "game/home/social/PlayerProfileData.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "content/localization/LocalizationManager.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "data/tunables/ParametersUtility.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/social/records/CommunityTopOutfitData.h"
#include "game/voting/records/LeaderboardData.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingEventState.h"
#include "game/voting/records/VotingState.h"
#include "host/base/Random.h"

namespace Quorvel::Game {

namespace {

// Replaces a missing look with the base look, so that ranked entries have something to render and
// IsSameEntry can compare them.
std::shared_ptr<PlayerLook> OrBaseLook(const std::shared_ptr<PlayerLook>& look, GameSystemProvider& systems)
{
    return look ? look : systems.GetPlayerController().GetBaseLook();
}

/// Newest first, and without those of a challenge that this game does not have.
std::vector<PlayerLookRankData> RankedLooksOf(PlayerProfileData::Results results, GameSystemProvider& systems)
{
    // Sorts the by-value copy, so the caller's list keeps its order. Timestamps 10, 30 and 20
    // become 30, 20 and 10, and equal ones stay in their given order.
    std::ranges::stable_sort(results, std::greater(), &FinishedVotingEventState::CollectTimestamp);
    std::vector<PlayerLookRankData> looks;
    for (const auto& result : results)
        if (const auto challenge = systems.GetProfileManager().GetProfile<VotingChallengeProfile>(result->ChallengeId))
            looks.push_back({.PlayerLook = OrBaseLook(result->Look, systems),
                             .AvatarLook = nullptr,
                             .DisplayedScore = result->Score,
                             .Rank = result->Rank,
                             .Profile = challenge});
    return looks;
}

// Entries match only if rank, challenge and outfit all agree. Both must have a challenge and a
// look, which RankedLooksOf and CreateVisited see to before adding one.
bool IsSameEntry(const PlayerLookRankData& first, const PlayerLookRankData& second)
{
    return first.Rank == second.Rank && first.Profile->ProfileId == second.Profile->ProfileId &&
           first.PlayerLook->Equals(second.PlayerLook.get());
}

} // namespace

PlayerProfileRenderData::PlayerProfileRenderData(std::shared_ptr<PlayerLook> profileLook, Looks runwayLooks,
                                                 CharacterCache& cache)
    : _profileLook(std::move(profileLook)), _runwayLooks(std::move(runwayLooks)), _cache(cache)
{
}

void PlayerProfileRenderData::LoadProfileLook(Action<CharacterRenderController&> onLookLoaded) const
{
    _cache.GetRenderedLook(_profileLook, CharacterRenderScope::Face, std::move(onLookLoaded));
}

void PlayerProfileRenderData::LoadRunwayLook(Action<CharacterRenderController&> onLookLoaded, int index) const
{
    // The index follows the order of RankedLooks, from which GetRunwayLooks builds this list. An
    // index outside it makes at() throw.
    _cache.GetRenderedLook(_runwayLooks.at(index), CharacterRenderScope::BodySmall, std::move(onLookLoaded));
}

std::shared_ptr<PlayerProfileData> PlayerProfileData::CreateFromState(GameSystemProvider& systems)
{
    const PlayerState& player = systems.GetGameState().Player();
    const auto profile = std::make_shared<PlayerProfileData>();
    profile->Username = systems.Username();
    profile->SetPlayerName(player.PlayerName());
    profile->_playerNamePlaceholder = systems.GetLocalization().GetStringForKey("EnterNameMenu.NamePlaceholder");
    // Must come before SetFollowers, which measures progress within this level.
    profile->Level = player.InfluencerLevel();
    profile->SetFollowers(systems, player.Followers());
    profile->StatusName = ProfileUtility::GetStarStatusName(systems.GetProfileManager(),
                                                            player.GetStatusLevel(ProfileUtility::STAR_STATUS_ID));
    profile->ProfileLook = systems.GetPlayerController().GetPlayerProfileLook();
    profile->RankedLooks = RankedLooksOf(systems.GetGameState().Voting().BestFinishedSubmissions, systems);
    profile->ShowSelfOnlyElements = true;
    profile->IsComplete = true;
    profile->Origin = ProfileOrigin::LOCAL;
    return profile;
}

std::shared_ptr<PlayerProfileData> PlayerProfileData::CreateFromLeaderboardData(GameSystemProvider& systems,
                                                                                const LeaderboardData& entry,
                                                                                const Challenge& challenge)
{
    const auto profile = CreateVisited(systems, entry.Name, entry.InfluencerLevel, entry.Status,
                                       {entry.PlayerLook, entry.AvatarLook, entry.Score, entry.Rank, challenge});
    profile->Origin = ProfileOrigin::LEADERBOARD;
    return profile;
}

std::shared_ptr<PlayerProfileData>
PlayerProfileData::CreateFromCommunityTopOutfitData(GameSystemProvider& systems, const CommunityTopOutfitData& data,
                                                    const Challenge& challenge)
{
    // The entry carries no rank of its own here, so it is entered as rank 1, and its score is
    // converted to the float that ranked looks use.
    const auto profile =
        CreateVisited(systems, data.Username, data.Level, data.Status,
                      {data.OutfitLook, data.AvatarLook, static_cast<float>(data.Score), 1, challenge});
    // CreateVisited has already used the username as the name. This puts the chosen name in its
    // place, while an empty one falls back to the username unless ShowSelfOnlyElements is on.
    profile->SetPlayerName(data.PlayerName);
    profile->Origin = ProfileOrigin::COMMUNITY;
    return profile;
}

std::shared_ptr<PlayerProfileData> PlayerProfileData::CreateVisited(GameSystemProvider& systems,
                                                                    const std::string& username, int level, int status,
                                                                    PlayerLookRankData look)
{
    // Both looks are filled in on the local copy before use: the avatar look becomes the profile
    // picture, and the outfit goes on the runway.
    look.PlayerLook = OrBaseLook(look.PlayerLook, systems);
    look.AvatarLook = OrBaseLook(look.AvatarLook, systems);
    look.CanBuyOutfit = true;

    const auto profile = std::make_shared<PlayerProfileData>();
    profile->Username = profile->_playerName = username;
    // Levels start at 1 here, so an entry with level 0 is shown as level 1.
    profile->Level = std::max(level, 1);
    profile->StatusName = ProfileUtility::GetStarStatusName(systems.GetProfileManager(), status);
    profile->ProfileLook = look.AvatarLook;
    // Without a challenge the entry is left out, and RankedLooks stays empty. IsSameEntry reads
    // the challenge's id, so an entry without one must not get in.
    if (look.Profile)
        profile->RankedLooks.push_back(std::move(look));
    return profile;
}

// An empty name never clears the field. The fallback is read at the time of the call, so Username
// or the placeholder must be set beforehand, and changing them later does not alter the name.
void PlayerProfileData::SetPlayerName(const std::string& name)
{
    if (!name.empty())
        _playerName = name;
    else
        _playerName = ShowSelfOnlyElements ? _playerNamePlaceholder : Username;
}

// Depends on the current Level and does not recompute it. Call it again if Level changes, or the
// progress will still refer to the old one.
void PlayerProfileData::SetFollowers(GameSystemProvider& systems, int followers)
{
    const ParametersData& parameters = systems.GetParametersData();
    Followers = followers;
    LevelProgressNormalized = parameters.InfluencerLevelFormula.GetNormalizedFollowersForCurrentLevel(
        Level, followers, parameters.MaxInfluencerLevel);
}

void PlayerProfileData::SetAdditionallyLoadedData(GameSystemProvider& systems, const std::string& playerName,
                                                  int followers, Results bestOutfits)
{
    SetPlayerName(playerName);
    SetFollowers(systems, followers);

    // Taken before the loop, because RankedLooks grows inside it. Otherwise, with an empty list,
    // the first loaded outfit would be treated as the opened look, and later ones would be
    // compared with it.
    const bool hasOpenedLook = !RankedLooks.empty();
    for (PlayerLookRankData& look : RankedLooksOf(std::move(bestOutfits), systems)) {
        // The opened look stays in front and counts towards the limit. If the limit were 5, it
        // would leave room for 4 loaded outfits. The opened look usually appears among the best
        // outfits too, and this drops that second copy.
        if (std::ssize(RankedLooks) >= ENTRIES_DISPLAYED || (hasOpenedLook && IsSameEntry(RankedLooks.front(), look)))
            continue;
        // RankedLooksOf leaves the avatar look null, so the outfit itself stands in for it.
        look.AvatarLook = look.PlayerLook;
        look.CanBuyOutfit = true;
        RankedLooks.push_back(std::move(look));
    }
    // Render data and IsComplete are brought up to date before OnUpdated, so listeners find the
    // finished profile.
    UpdateRenderData(systems);
    IsComplete = true;
    OnUpdated();
}

PlayerProfileRenderData::Looks PlayerProfileData::GetRunwayLooks() const
{
    PlayerProfileRenderData::Looks looks;
    for (const PlayerLookRankData& ranked : RankedLooks)
        looks.push_back(ranked.PlayerLook);
    return looks;
}

// The first call fixes the profile look together with the runway looks. Later calls replace only
// the runway looks, so a change to ProfileLook after that does not reach the render data.
void PlayerProfileData::UpdateRenderData(GameSystemProvider& systems)
{
    if (_renderData)
        _renderData->UpdateWithLooks(GetRunwayLooks());
    else
        _renderData.emplace(ProfileLook, GetRunwayLooks(), systems.GetCharacterCache());
}

void PlayerProfileData::DEBUG_FillData(GameSystemProvider& systems)
{
    const auto challenges = systems.GetProfileManager().GetAllProfiles<VotingChallengeProfile>();
    const auto look = systems.GetPlayerController().GetPlayerProfileLook();
    // The emptiness check guards RandomElement, which needs something to pick from. Entries are
    // appended to those already in RankedLooks, so the total can exceed ENTRIES_DISPLAYED.
    for (int i = 0; i < ENTRIES_DISPLAYED && !challenges.empty(); ++i) {
        const Challenge challenge = CollectionUtility::RandomElement(challenges);
        const int score = ParametersUtility::GetDisplayedRunwayScore(systems.GetParametersData(),
                                                                     Random::Range(1.f, 5.f), *challenge);
        RankedLooks.push_back(
            {look, look, static_cast<float>(score), Random::Range(1, 50), challenge, Random::Value() > 0.5f});
    }
}

} // namespace Quorvel::Game
