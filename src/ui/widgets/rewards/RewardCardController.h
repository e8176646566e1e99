#pragma once

#include "core/model/QuorBehaviour.h"

#include <map>

namespace Quorvel::Game {

class ClothesProfile;
class LocalizationManager;
class ResourceCollection;
class RewardCardBehavior;

/// A stack of reward cards that the player turns over one by one. It takes no touches itself: its owner calls Tap.
class RewardCardController final : public QuorBehaviour
{
public:
    using Items = std::vector<std::shared_ptr<ClothesProfile>>;
    /// From a garment's id to the tier of its collection; 0 or absent for none.
    using CollectionTypes = std::map<int, int>;

    static void Describe(Type<RewardCardController>& type);

    /// A card for each amount, and one for the first item.
    void Initialize(const ResourceCollection& rewards, const Items& rewardItemProfiles,
                    const CollectionTypes& collectionTypes, LocalizationManager& localizationManager);
    /// A card for each reward that holds no garment, then one for each item.
    void Initialize(const std::vector<ResourceCollection>& rewardsList, const Items& rewardItemProfiles,
                    const CollectionTypes& collectionTypes, LocalizationManager& localizationManager);

    /// Starts the reveal again from the top card; hiding the stack stops it.
    void SetOrders() { NumberCardsFrom(1); }
    void SetGacha(bool value);

    /// Hurries the card that is turning, or turns the next. After the last it releases the stack and returns true.
    bool Tap();
    void PrepareNextCard();
    void Release();

private:
    void OnCreate() override;

    void Show();
    RewardCardBehavior& CopyCard(const RewardCardBehavior& pattern);
    void SetupCard(RewardCardBehavior& card, int amount, LocalizationManager& localization);
    void SetupClothesCard(RewardCardBehavior& card, const ClothesProfile& item, const CollectionTypes& collectionTypes,
                          LocalizationManager& localization);
    void NumberCardsFrom(int order);
    void OnAnimationFinished(RewardCardBehavior& card);

    Handle<Node> _everything;
    Handle<Node> _cards;
    Handle<RewardCardBehavior> _staminaCard;
    Handle<RewardCardBehavior> _followersCard;
    Handle<RewardCardBehavior> _coinCard;
    Handle<RewardCardBehavior> _gemCard;
    Handle<RewardCardBehavior> _itemCard;
    Handle<RewardCardBehavior> _gachaCoinCard;

    /// The card on top, then those still to come.
    std::vector<Handle<RewardCardBehavior>> _animationQueue;
    Handle<RewardCardBehavior> _oldCard;
    bool _exitEnabled = false;
    bool _allowNextFlip = false;
    bool _didRelease = false;
};

} // namespace Quorvel::Game
