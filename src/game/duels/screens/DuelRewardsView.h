#pragma once

#include "data/player/ResourceCollection.h"
#include "game/duels/screens/DuelBaseSubview.h"
#include "ui/widgets/rewards/RewardCardController.h"

namespace Quorvel::Game {

/// What the duel paid, as cards to turn. The tap after the last one ends the duel.
class DuelRewardsView final : public DuelBaseSubview
{
public:
    static void Describe(Type<DuelRewardsView>& type);

    void SetRewards(const ResourceCollection& rewards, const RewardCardController::Items& items);
    void SetCollectionTypes(const RewardCardController::CollectionTypes& types) { _collectionTypes = types; }
    void Open(bool animate) override;

private:
    void OnCardsLoaded(RewardCardController* cards);
    void OnCollectButton();

    ResourceCollection _rewards;
    RewardCardController::Items _items;
    RewardCardController::CollectionTypes _collectionTypes;
    /// A child of this view, and so it goes with it.
    Handle<RewardCardController> _cards;
};

} // namespace Quorvel::Game
