/*
 * Turns the lists of child ids in the loaded profiles into hash indexes from child to parent.
 * Begin fills them in three passes, for duels, voting and clothes, and the queries are plain
 * lookups in them. The profile manager must have loaded before Begin, since the passes walk its
 * profiles once. The indexes hold the objects found then, so profiles loaded later show up only
 * after End and another Begin.
 */
#include "data/profiles/ProfileLinker.h"

#include "app/GameSystemProvider.h"
#include "core/utility/Format.h"
#include "data/profiles/ProfileManager.h"
#include "data/profiles/ProfileUtility.h"
#include "data/tunables/ParametersData.h"
#include "game/duels/records/DuelSubthemeProfile.h"
#include "game/duels/records/DuelThemeProfile.h"
#include "game/duels/records/ThemeSetProfile.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/StatusProfile.h"
#include "game/voting/records/VotingChallengeProfile.h"
#include "game/voting/records/VotingTierProfile.h"
#include "host/base/Log.h"

namespace Quorvel::Game {

namespace {

// A later parent overwrites an earlier one for the same id, so the order of the calls decides
// which one a query finds.
template <class T>
void Link(std::unordered_map<int, T>& index, const auto& ids, const T& parent)
{
    for (const int id : ids)
        index[id] = parent;
}

template <class T>
bool TryGet(const std::unordered_map<int, T>& index, int id, T& parent)
{
    const auto found = index.find(id);
    // Written on a miss too, so a caller's variable never keeps the answer to an earlier query.
    parent = found == index.end() ? T{} : found->second;
    return found != index.end();
}

} // namespace

ProfileLinker::ProfileLinker(const GameSystemProvider& systems)
    : _profileManager(systems.GetProfileManager()), _parameters(systems.GetParametersData())
{
}

void ProfileLinker::Begin()
{
    // Without this, a second Begin would write over the first without clearing it, and children
    // dropped since then would keep their old parents.
    if (_isInitialized)
        return;
    CreateReverseReferencesForDuels();
    CreateReverseReferencesForVoting();
    CreateReverseReferencesForClothes();
    _isInitialized = true;
}

void ProfileLinker::End()
{
    _links = {};
    _isInitialized = false;
}

// Walks down from the sets, so a theme that no set lists gets no link, and its subthemes are
// linked only if a listed theme has them too.
void ProfileLinker::CreateReverseReferencesForDuels()
{
    for (const auto& set : _profileManager.GetAllProfiles<ThemeSetProfile>()) {
        for (const int id : set->Themes) {
            const auto theme = _profileManager.GetProfile<DuelThemeProfile>(id);
            if (!theme) {
                Log::Warning(Format("Theme {0} that's listed under theme set {1} doesn't exist!", id, set->Name));
                continue;
            }
            _links.DuelSetsForThemes[id] = set;
            LinkSubthemes(theme);
        }
    }
}

void ProfileLinker::LinkSubthemes(const std::shared_ptr<DuelThemeProfile>& theme)
{
    for (const int id : theme->Subthemes) {
        const auto subtheme = _profileManager.GetProfile<DuelSubthemeProfile>(id);
        if (!subtheme) {
            Log::Warning(Format("Subtheme {0} that's listed under theme {1} doesn't exist!", id, theme->Name));
            continue;
        }
        _links.DuelThemesForSubthemes[id] = theme;
        Link(_links.DuelSubthemesForDuelChallenges, subtheme->Challenges, subtheme);
        // Without the test, subthemes that have 0 here would overwrite each other under key 0.
        if (subtheme->VotingChallengeId > 0)
            _links.DuelSubthemesForVotingChallenges[subtheme->VotingChallengeId] = subtheme;
    }
}

void ProfileLinker::CreateReverseReferencesForVoting()
{
    for (const auto& tier : _profileManager.GetAllProfiles<VotingTierProfile>()) {
        Link(_links.VotingTiersForChallenges, tier->Challenges, tier);
        // The reward leads to the tier and not to the challenge: if a tier lists challenge 7,
        // which has a reward keyed 300, both 7 and 300 lead to that tier.
        for (const auto& challenge : _profileManager.GetProfiles<VotingChallengeProfile>(tier->Challenges))
            Link(_links.ClothesForVoting, challenge->RunwayRewards.Keys(), tier);
    }
}

void ProfileLinker::CreateReverseReferencesForClothes()
{
    for (const auto& collection : _profileManager.GetAllProfiles<CollectionProfile>()) {
        Link(_links.ClothesForGachas, collection->GachaClothes, collection);
        for (const auto& look : collection->Looks)
            Link(_links.ClothesForCollections, look->CollectableClothes, collection);
    }
    // Taken from all loaded subthemes, so here even one that no theme lists is linked to its
    // clothes.
    for (const auto& subtheme : _profileManager.GetAllProfiles<DuelSubthemeProfile>())
        Link(_links.ClothesForDuels, subtheme->Collection, subtheme);
    // Without a star status the index stays empty, and queries for it find nothing.
    if (const auto status = ProfileUtility::GetStarStatus(_profileManager))
        for (int index = 0; index < std::ssize(status->Levels); ++index)
            Link(_links.ClothesForStatus, status->Levels[index].Rewards.Clothes, index);
    for (const auto& [level, rewards] : _parameters.InfluencerLevelRewards)
        Link(_links.ClothesForLevel, rewards.Clothes, level);
}

bool ProfileLinker::TryGetSubthemeForDuelChallenge(int challengeId,
                                                   std::shared_ptr<DuelSubthemeProfile>& subtheme) const
{
    return TryGet(_links.DuelSubthemesForDuelChallenges, challengeId, subtheme);
}

bool ProfileLinker::TryGetSubthemeForVotingChallenge(int challengeId,
                                                     std::shared_ptr<DuelSubthemeProfile>& subtheme) const
{
    return TryGet(_links.DuelSubthemesForVotingChallenges, challengeId, subtheme);
}

bool ProfileLinker::TryGetThemeForSubtheme(int subthemeId, std::shared_ptr<DuelThemeProfile>& theme) const
{
    return TryGet(_links.DuelThemesForSubthemes, subthemeId, theme);
}

bool ProfileLinker::TryGetSetForTheme(int themeId, std::shared_ptr<ThemeSetProfile>& set) const
{
    return TryGet(_links.DuelSetsForThemes, themeId, set);
}

bool ProfileLinker::TryGetTierForVotingChallenge(int challengeId, std::shared_ptr<VotingTierProfile>& tier) const
{
    return TryGet(_links.VotingTiersForChallenges, challengeId, tier);
}

bool ProfileLinker::TryGetClothesForGacha(int clothesId, std::shared_ptr<CollectionProfile>& collection) const
{
    return TryGet(_links.ClothesForGachas, clothesId, collection);
}

// Separate from the gacha index: an item in both lists of a collection is found by either query.
bool ProfileLinker::TryGetClothesForCollection(int clothesId, std::shared_ptr<CollectionProfile>& collection) const
{
    return TryGet(_links.ClothesForCollections, clothesId, collection);
}

bool ProfileLinker::TryGetClothesForDuels(int clothesId, std::shared_ptr<DuelSubthemeProfile>& subtheme) const
{
    return TryGet(_links.ClothesForDuels, clothesId, subtheme);
}

bool ProfileLinker::TryGetClothesForVoting(int clothesId, std::shared_ptr<VotingTierProfile>& tier) const
{
    return TryGet(_links.ClothesForVoting, clothesId, tier);
}

// Index 0 is the first level and also what a miss puts out, so the caller has to check the return
// value.
bool ProfileLinker::TryGetClothesForStatus(int clothesId, int& levelIndex) const
{
    return TryGet(_links.ClothesForStatus, clothesId, levelIndex);
}

bool ProfileLinker::TryGetClothesForLevel(int clothesId, int& influencerLevel) const
{
    return TryGet(_links.ClothesForLevel, clothesId, influencerLevel);
}

} // namespace Quorvel::Game
