#pragma once

#include "app/IGameSystem.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Signal.h"

namespace Quorvel::Game {

class BindingEngine;
class ClothesProfile;
class CollectionProfile;
class CollectionSetProfile;
class GachaProfile;
class GameSystemProvider;
class HairColorProfile;
struct OwnedClothesUpdated;

/// The rules of collections: when one is complete and what it pays, and what the packs that fill them deal.
class CollectionController final : public Object, public IGameSystem
{
public:
    using Ids = std::vector<int>;

    static constexpr int NUMBER_OF_REWARDS_PER_GACHA_PACK = 5;
    /// Every so many packs of one kind, a garment is certain.
    static constexpr int GUARANTEED_DROP_PERIOD = 5;

    static void Describe(Type<CollectionController>& type);

    explicit CollectionController(GameSystemProvider& systems);
    ~CollectionController() override;

    void Begin() override;
    void End() override;
    void Pause() override { End(); }
    void Resume() override { Begin(); }
    bool IsUnlocked() const override;

    /// In the order of the looks; an item in two of them comes twice.
    static Ids GetClothesFromCollection(const CollectionProfile& collection);
    int GetNumberOfItemsOwned(const Ids& clothes) const;
    int GetNumberOfItemsOwnedInCollection(const CollectionProfile& collection) const;
    bool IsCollectionCompleted(const CollectionProfile& collection) const;
    bool IsCollectionSetCompleted(const CollectionSetProfile& set) const;

    /// These three give the first that fits, or null.
    std::shared_ptr<CollectionSetProfile> GetCollectionSetFromGacha(int gachaId) const;
    std::shared_ptr<CollectionSetProfile> GetCollectionSetFromCollection(int collectionId) const;
    /// A collection that unlocks a colour pays nothing else.
    std::shared_ptr<HairColorProfile> GetHairColorReward(int collectionId) const;

    /// Pays for whatever was completed while nobody was listening.
    void CheckForCompletedCollections();
    /// Queues the popup with the collection's reward, and returns the resources in it. Only the first one pays.
    ResourceCollection OpenCompletionPopup(const CollectionProfile& collection);

    bool GatchaClothesCollectedInCollection(const CollectionProfile& collection) const;
    bool GatchaClothesCollectedInCollectionSet(const CollectionSetProfile& set) const;
    Ids GetGachaClothesFromCollectionSet(const CollectionSetProfile& set) const;
    Ids GetUnownedGachaClothesProfiles(const CollectionSetProfile& set) const;
    std::vector<std::shared_ptr<ClothesProfile>>
    GetClothesProfilesFromRewards(const std::vector<ResourceCollection>& rewards) const;

    /// Opens a pack that has been paid for. A reward may be empty; an unknown gacha gives none.
    std::vector<ResourceCollection> CalculateAndGiveGachaRewards(int gachaId);
    /// What a roll from 0 to 99 wins. With no clothes left to win, the other kinds share their chance.
    static std::string GetRewardKind(const GachaProfile& gacha, int roll, bool allClothesOwned);

    /// While the feature is unlocked: on every start and resume, and with every level collected.
    Signal<> OnFeatureUnlocked;

private:
    void SetInfluencerLevel(int) { CheckIfUnlockedAndNotify(); }
    void CheckIfUnlockedAndNotify();
    void OnNewItemEarned(const OwnedClothesUpdated& event);
    bool IsRewardDue(const CollectionProfile& collection) const;
    void OnCollectionCompleted(const CollectionProfile& collection);
    bool OwnsAll(const Ids& clothes) const;
    std::vector<std::shared_ptr<CollectionProfile>> CollectionsOf(const CollectionSetProfile& set) const;

    bool IncrementCounterAndCheckGuaranteedReward(int gachaId);
    ResourceCollection CalculateReward(const GachaProfile& gacha, const CollectionSetProfile& set) const;
    ResourceCollection DrawUnownedItem(const CollectionSetProfile& set) const;
    int CalculateRewardFollowers(const GachaProfile& gacha) const;
    static int CalculateRewardAmount(int base, float coefficient);
    std::string CollectionIdOf(const ResourceCollection& reward) const;

    GameSystemProvider& _systems;
    std::unique_ptr<BindingEngine> _binder;
};

} // namespace Quorvel::Game
