/*
 * Keeps the rewards it is given, asks for the cards on opening, and deals them once they have
 * loaded. SetRewards and SetCollectionTypes must come before the cards arrive, because
 * OnCardsLoaded hands over whatever the fields hold at that moment.
 */
#include "game/duels/screens/DuelRewardsView.h"

#include "content/assets/Address.h"
#include "content/assets/Assets.h"
#include "game/duels/screens/DuelMenuView.h"
#include "host/base/Type.h"

namespace Quorvel::Game {

void DuelRewardsView::Describe(Type<DuelRewardsView>& type)
{
    type.Base<DuelBaseSubview>().Method("OnCollectButton", &DuelRewardsView::OnCollectButton);
}

void DuelRewardsView::SetRewards(const ResourceCollection& rewards, const RewardCardController::Items& items)
{
    _rewards = rewards;
    _items = items;
}

void DuelRewardsView::Open(bool animate)
{
    DuelBaseSubview::Open(animate);
    Assets::Instantiate<RewardCardController>(Address::SceneComponent<RewardCardController>(),
                                              {this, &DuelRewardsView::OnCardsLoaded}, &GetNode());
}

void DuelRewardsView::OnCardsLoaded(RewardCardController* cards)
{
    _cards = cards;
    _cards->Initialize(_rewards, _items, _collectionTypes, *_parentView->GetLocalizationManager());
}

void DuelRewardsView::OnCollectButton()
{
    // A tap before the cards have loaded does nothing. After that, the duel finishes on the tap
    // for which Tap returns true.
    if (_cards && _cards->Tap())
        _parentView->DuelFinished();
}

} // namespace Quorvel::Game
