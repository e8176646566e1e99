/*
 * Works out from the inventory when a collection or a whole set is complete, and opens a popup for
 * a reward that is still due. New clothes arrive as events and lead to a check of their
 * collections, while CheckForCompletedCollections goes through all collections. Both paths end in
 * OnCollectionCompleted, which opens the popup and then sends an event. Ownership is counted
 * afresh at each call, so there is no stored progress to keep up to date.
 */
#include "game/home/collections/CollectionController.h"

#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/events/EventQueue.h"
#include "core/utility/CollectionUtility.h"
#include "data/player/InventoryState.h"
#include "data/player/PlayerState.h"
#include "data/profiles/HairColorProfile.h"
#include "data/profiles/ProfileLinker.h"
#include "data/profiles/ProfileManager.h"
#include "data/tunables/ParametersData.h"
#include "game/home/collections/screens/CollectionCompleteMenu.h"
#include "game/home/records/CollectionEvents.h"
#include "game/home/records/CollectionProfile.h"
#include "game/home/records/CollectionSetProfile.h"
#include "host/base/Type.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"

namespace Quorvel::Game {

namespace {

// Gives null when nothing matches, so callers must test the result. With several matches, the
// first one in the profile manager's order is taken.
template <class T>
std::shared_ptr<T> FirstProfile(const GameSystemProvider& systems, auto condition)
{
    const auto profiles = systems.GetProfileManager().GetProfiles<T>(condition);
    return profiles.empty() ? nullptr : profiles.front();
}

} // namespace

void CollectionController::Describe(Type<CollectionController>& type)
{
    // The binding follows the last level reward that was claimed, not the level reached, so a
    // level still waiting in its popup does not count yet.
    type.Base<Object>().BindTo("LastCollectedInfluencerReward", &CollectionController::SetInfluencerLevel);
}

CollectionController::CollectionController(GameSystemProvider& systems) : _systems(systems) {}

CollectionController::~CollectionController() = default;

void CollectionController::Begin()
{
    _binder = BindingEngine::InitializeGeneric(*this, _systems.GetGameState().Player());
    // The current value is passed on at once, while the level and status controllers wait for
    // loading to finish before they bind.
    _binder->PullInitialValues();
    EventQueue::Subscribe(this, &CollectionController::OnNewItemEarned);
}

void CollectionController::End()
{
    _binder = nullptr;
    EventQueue::Unsubscribe(this, &CollectionController::OnNewItemEarned);
}

bool CollectionController::IsUnlocked() const
{
    return _systems.GetParametersData().CollectionsRequirement.IsSatisfied(_systems);
}

void CollectionController::CheckIfUnlockedAndNotify()
{
    if (IsUnlocked())
        OnFeatureUnlocked();
}

CollectionController::Ids CollectionController::GetClothesFromCollection(const CollectionProfile& collection)
{
    Ids clothes;
    // Completion goes by the collectable clothes of the looks. The collection's GachaClothes are a
    // separate list, and an item found only there does not count here.
    for (const auto& look : collection.Looks)
        CollectionUtility::ExtendInPlace(clothes, look->CollectableClothes);
    return clothes;
}

int CollectionController::GetNumberOfItemsOwned(const Ids& clothes) const
{
    const InventoryState& inventory = _systems.GetGameState().Inventory();
    return static_cast<int>(std::ranges::count_if(clothes, [&](int id) { return inventory.IsClothItemOwned(id); }));
}

int CollectionController::GetNumberOfItemsOwnedInCollection(const CollectionProfile& collection) const
{
    return GetNumberOfItemsOwned(GetClothesFromCollection(collection));
}

bool CollectionController::OwnsAll(const Ids& clothes) const
{
    // An empty list passes, as 0 owned equals a size of 0, so a collection without collectable
    // clothes counts as complete.
    return GetNumberOfItemsOwned(clothes) == std::ssize(clothes);
}

bool CollectionController::IsCollectionCompleted(const CollectionProfile& collection) const
{
    return OwnsAll(GetClothesFromCollection(collection));
}

bool CollectionController::IsCollectionSetCompleted(const CollectionSetProfile& set) const
{
    return std::ranges::all_of(CollectionsOf(set), [this](const auto& each) { return IsCollectionCompleted(*each); });
}

std::vector<std::shared_ptr<CollectionProfile>>
CollectionController::CollectionsOf(const CollectionSetProfile& set) const
{
    return _systems.GetProfileManager().GetProfiles<CollectionProfile>(set.Collections);
}

std::shared_ptr<CollectionSetProfile> CollectionController::GetCollectionSetFromGacha(int gachaId) const
{
    return FirstProfile<CollectionSetProfile>(_systems,
                                              [&](const CollectionSetProfile& set) { return set.Gacha == gachaId; });
}

std::shared_ptr<CollectionSetProfile> CollectionController::GetCollectionSetFromCollection(int collectionId) const
{
    return FirstProfile<CollectionSetProfile>(_systems, [&](const CollectionSetProfile& set) {
        return std::ranges::count(set.Collections, collectionId) > 0;
    });
}

std::shared_ptr<HairColorProfile> CollectionController::GetHairColorReward(int collectionId) const
{
    // The link is kept in the hair color's requirement, not in the collection, so finding it takes
    // a search through the colors.
    return FirstProfile<HairColorProfile>(
        _systems, [&](const HairColorProfile& color) { return color.Requirement.CollectionComplete == collectionId; });
}

void CollectionController::OnNewItemEarned(const OwnedClothesUpdated& event)
{
    for (const int id : event.Clothes) {
        std::shared_ptr<CollectionProfile> collection;
        // What the rest of a mixed reward completes is paid on the next visit to the page.
        if (!_systems.GetProfileLinker().TryGetClothesForCollection(id, collection))
            return;
        if (IsRewardDue(*collection))
            OnCollectionCompleted(*collection);
    }
}

void CollectionController::CheckForCompletedCollections()
{
    // Several collections may be due at once, and each gets its own popup and event.
    for (const auto& collection : _systems.GetProfileManager().GetAllProfiles<CollectionProfile>())
        if (IsRewardDue(*collection))
            OnCollectionCompleted(*collection);
}

bool CollectionController::IsRewardDue(const CollectionProfile& collection) const
{
    // Without the second part, a completed collection would get its popup again at each later
    // check. The reward stays due until the inventory lists the collection as collected.
    return IsCollectionCompleted(collection) &&
           !_systems.GetGameState().Inventory().CollectionRewardsCollected().Contains(collection.ProfileId);
}

void CollectionController::OnCollectionCompleted(const CollectionProfile& collection)
{
    // A collection may belong to no set; the event then carries an empty set name.
    const auto set = GetCollectionSetFromCollection(collection.ProfileId);
    const ResourceCollection reward = OpenCompletionPopup(collection);
    EventQueue::CallEvent(CollectionCompletedEvent(this, collection.ProfileId, reward, set ? set->Name : ""));
}

ResourceCollection CollectionController::OpenCompletionPopup(const CollectionProfile& collection)
{
    const auto hairColor = GetHairColorReward(collection.ProfileId);
    // A hair color takes the place of the collection's own reward, so the event then reports an
    // empty one. The popup receives the reward and the color; this method itself gives the player
    // nothing.
    const ResourceCollection reward = hairColor ? ResourceCollection() : collection.Reward;
    _systems.GetUI().GetMenuManager().OpenMenu<CollectionCompleteMenu>()->Setup(reward, hairColor,
                                                                                collection.ProfileId);
    return reward;
}

} // namespace Quorvel::Game
