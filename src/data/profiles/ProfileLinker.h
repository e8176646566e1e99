/*
 * Tells from an id alone where something belongs or can be won, in one hash lookup per query. Each
 * kind of question has its own index, so one item can have an answer in several of them. Before
 * Begin and after End the indexes are empty, and the queries report a miss instead of failing.
 */
#pragma once

#include "app/IGameSystem.h"
#include "host/base/Object.h"

#include <unordered_map>

namespace Quorvel::Game {

// Declarations suffice, since the indexes hold shared pointers; code that looks into a result must
// include that profile's own header.
class CollectionProfile;
class DuelSubthemeProfile;
class DuelThemeProfile;
class GameSystemProvider;
class ParametersData;
class ProfileManager;
class ThemeSetProfile;
class VotingTierProfile;

/// Profiles list their children by id; this finds the parents. It is built on Begin and cleared on End. Of several
/// parents the last loaded counts, and a query that finds nothing puts out null or 0.
class ProfileLinker : public Object, public IGameSystem
{
public:
    // The profile manager and the parameters are kept as references and must outlive the linker.
    explicit ProfileLinker(const GameSystemProvider& systems);

    void Begin() override;
    void End() override;
    // Turns true only after the last pass of Begin, once the indexes are filled.
    bool IsValid() const override { return _isInitialized; }

    bool TryGetSubthemeForDuelChallenge(int challengeId, std::shared_ptr<DuelSubthemeProfile>& subtheme) const;
    bool TryGetSubthemeForVotingChallenge(int challengeId, std::shared_ptr<DuelSubthemeProfile>& subtheme) const;
    bool TryGetThemeForSubtheme(int subthemeId, std::shared_ptr<DuelThemeProfile>& theme) const;
    bool TryGetSetForTheme(int themeId, std::shared_ptr<ThemeSetProfile>& set) const;
    bool TryGetTierForVotingChallenge(int challengeId, std::shared_ptr<VotingTierProfile>& tier) const;

    // Where an item can be won.
    bool TryGetClothesForGacha(int clothesId, std::shared_ptr<CollectionProfile>& collection) const;
    bool TryGetClothesForCollection(int clothesId, std::shared_ptr<CollectionProfile>& collection) const;
    bool TryGetClothesForDuels(int clothesId, std::shared_ptr<DuelSubthemeProfile>& subtheme) const;
    bool TryGetClothesForVoting(int clothesId, std::shared_ptr<VotingTierProfile>& tier) const;
    bool TryGetClothesForStatus(int clothesId, int& levelIndex) const;
    bool TryGetClothesForLevel(int clothesId, int& influencerLevel) const;

private:
    // From the id of the child to its parent.
    template <class T>
    using Index = std::unordered_map<int, T>;

    // Being in one struct, the indexes are all cleared by one assignment in End, including one
    // added later.
    struct Links
    {
        Index<std::shared_ptr<DuelSubthemeProfile>> DuelSubthemesForDuelChallenges;
        Index<std::shared_ptr<DuelSubthemeProfile>> DuelSubthemesForVotingChallenges;
        Index<std::shared_ptr<DuelThemeProfile>> DuelThemesForSubthemes;
        Index<std::shared_ptr<ThemeSetProfile>> DuelSetsForThemes;
        Index<std::shared_ptr<VotingTierProfile>> VotingTiersForChallenges;
        Index<std::shared_ptr<CollectionProfile>> ClothesForGachas;
        Index<std::shared_ptr<CollectionProfile>> ClothesForCollections;
        Index<std::shared_ptr<DuelSubthemeProfile>> ClothesForDuels;
        Index<std::shared_ptr<VotingTierProfile>> ClothesForVoting;
        // The position in the star status's Levels, counted from 0.
        Index<int> ClothesForStatus;
        // The key in InfluencerLevelRewards, not a position.
        Index<int> ClothesForLevel;
    };

    void CreateReverseReferencesForDuels();
    void LinkSubthemes(const std::shared_ptr<DuelThemeProfile>& theme);
    void CreateReverseReferencesForVoting();
    void CreateReverseReferencesForClothes();

    const ProfileManager& _profileManager;
    const ParametersData& _parameters;
    bool _isInitialized = false;
    Links _links;
};

} // namespace Quorvel::Game
