#pragma once

#include "game/closet/character/CharacterRenderer.h"
#include "host/base/Signal.h"

namespace Quorvel::Game {

class ClothesComponent;
class ClothesProfile;
class GameSystemProvider;
class HairColorProfile;
class LoadingSpinner;
class PlayerLook;

/// A live character, assembled from one asset per worn item. It keeps the rules between items: one item a slot,
/// make-up that matches the skin, tucking, the hair colour, and underwear only where nothing covers it.
class CharacterClothingController final : public CharacterRenderer
{
public:
    struct WornItem
    {
        std::shared_ptr<ClothesProfile> Profile;
        /// Null while it is loading.
        Handle<ClothesComponent> Component;
        /// Counts up, so that an outdated load can be told from the current one.
        int Request = 0;
    };
    using Loaded = Action<CharacterClothingController&>;

    static void Describe(Type<CharacterClothingController>& type);

    /// Calls back once, when the whole look has loaded.
    static void Create(std::shared_ptr<PlayerLook> look, GameSystemProvider& systems, Loaded onLoaded, Node* parent);
    static void CreateEmpty(Loaded onLoaded, Node* parent);
    /// Raised for every character, each time that it has nothing left to load.
    static Signal<CharacterClothingController&>& EverythingLoaded();

    void ApplyLook(const PlayerLook& look, GameSystemProvider& systems);
    /// A new look of all that is worn, loaded or not.
    std::shared_ptr<PlayerLook> GetLook() const;

    /// It counts as worn at once. What it replaces stays on until it has loaded.
    void AddClothes(const std::shared_ptr<ClothesProfile>& profile);
    /// False when it was not worn.
    bool RemoveClothes(const ClothesProfile& profile);
    void RemoveClothes(const std::vector<std::shared_ptr<ClothesProfile>>& profiles);
    bool HasClothes(const ClothesProfile& profile) const;
    /// In the order in which they were put on.
    const std::vector<WornItem>& ClothesWorn() const { return _clothesWorn; }
    bool IsEverythingLoaded() const;

    bool IsSlotFilled(const std::string& slot) const;
    template <class Slots>
    bool AreSlotsFilled(const Slots& slots) const
    {
        for (const auto& slot : slots)
            if (!IsSlotFilled(slot))
                return false;
        return true;
    }

    bool IsTucked() const { return _isTucked; }
    void SetTucked(bool isTucked);
    /// Whether the player has a choice: it takes two items that tuck, and none that insists on it.
    bool CanBeTucked() const;

    /// May be null.
    const std::shared_ptr<HairColorProfile>& HairColor() const { return _hairColor; }
    void SetColor(std::shared_ptr<HairColorProfile> hairColor);
    int HairColorVariant() const;

    /// Shown while later items load.
    void AssignSpinner(LoadingSpinner* spinner);

private:
    void OnClothesLoaded(int request, ClothesComponent* component);
    void ApplyClothes(const WornItem& item);
    void CheckForDefaultClothes();
    void AnnounceIfLoaded();
    /// Of the items that have loaded.
    template <class Quality>
    std::vector<Quality*> Qualities() const;

    std::vector<WornItem> _clothesWorn;
    int _lastRequest = 0;
    bool _isTucked = false;
    std::shared_ptr<HairColorProfile> _hairColor;
    Handle<LoadingSpinner> _assignedSpinner;
    Action<> _onFirstLoaded;
};

} // namespace Quorvel::Game
