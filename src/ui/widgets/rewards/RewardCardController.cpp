/*
 * Deals reward cards into a queue and turns them over as the owner taps. Both forms of Initialize
 * end in SetupCard, which queues a card and numbers it by its place, so the first gets order 1 and
 * turns. When a card reports that it is open, OnAnimationFinished unlocks either the next flip or
 * the exit. Tap reads those two flags to choose between hurrying, moving on and releasing.
 */
#include "ui/widgets/rewards/RewardCardController.h"

#include "content/assets/Assets.h"
#include "core/utility/Format.h"
#include "data/player/ResourceCollection.h"
#include "data/profiles/ClothesProfile.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "ui/widgets/rewards/RewardCardBehavior.h"

namespace Quorvel::Game {

void RewardCardController::Describe(Type<RewardCardController>& type)
{
    using Self = RewardCardController;
    type.Base<QuorBehaviour>()
        .Field("everything", &Self::_everything)
        .Field("cards", &Self::_cards)
        .Field("staminaCard", &Self::_staminaCard)
        .Field("followersCard", &Self::_followersCard)
        .Field("coinCard", &Self::_coinCard)
        .Field("gemCard", &Self::_gemCard)
        .Field("itemCard", &Self::_itemCard)
        .Field("gachaCoinCard", &Self::_gachaCoinCard);
}

void RewardCardController::OnCreate()
{
    QuorBehaviour::OnCreate();
    _everything->SetActive(false);
}

void RewardCardController::Initialize(const ResourceCollection& rewards, const Items& rewardItemProfiles,
                                      const CollectionTypes& collectionTypes, LocalizationManager& localizationManager)
{
    Show();
    // The calls set the order of the reveal, with the garment last. An amount of 0 hides its card
    // and takes no number: with 100 coins and 5 gems alone, coins get order 1 and gems 2.
    SetupCard(*_followersCard, rewards.Followers, localizationManager);
    SetupCard(*_coinCard, rewards.Coins, localizationManager);
    SetupCard(*_gemCard, rewards.Gems, localizationManager);
    SetupCard(*_staminaCard, rewards.Stamina, localizationManager);
    SetupCard(*_gachaCoinCard, rewards.GachaCoins, localizationManager);
    if (rewardItemProfiles.empty())
        _itemCard->SetVisible(false);
    else
        SetupClothesCard(*_itemCard, *rewardItemProfiles.front(), collectionTypes, localizationManager);
}

void RewardCardController::Initialize(const std::vector<ResourceCollection>& rewardsList,
                                      const Items& rewardItemProfiles, const CollectionTypes& collectionTypes,
                                      LocalizationManager& localizationManager)
{
    // Before they show, so that the copies are taken from cards at rest.
    for (const auto& pattern : {_staminaCard, _followersCard, _coinCard, _gemCard, _itemCard, _gachaCoinCard})
        pattern->SetVisible(false);
    Show();

    for (const ResourceCollection& reward : rewardsList) {
        const std::pair<RewardCardBehavior*, int> choices[] = {{_coinCard, reward.Coins},
                                                               {_gemCard, reward.Gems},
                                                               {_followersCard, reward.Followers},
                                                               {_staminaCard, reward.Stamina},
                                                               {_gachaCoinCard, reward.GachaCoins}};
        // A reward yields one card at most, for the first positive amount in the order above: 50
        // coins with 5 gems gives a coin card of 50. One that holds clothes is passed over here,
        // as garments come from the item profiles.
        const auto choice = std::ranges::find_if(choices, [](const auto& each) { return each.second > 0; });
        if (reward.Clothes.empty() && choice != std::end(choices))
            SetupCard(CopyCard(*choice->first), choice->second, localizationManager);
    }
    for (const auto& item : rewardItemProfiles)
        SetupClothesCard(CopyCard(*_itemCard), *item, collectionTypes, localizationManager);
}

void RewardCardController::SetGacha(bool value)
{
    // Reaches only queued cards, so it has to follow Initialize.
    for (const auto& card : _animationQueue)
        card->SetGacha(value);
}

bool RewardCardController::Tap()
{
    // An empty queue counts as ended, so a stack without rewards is released by the first tap.
    const bool ended = _exitEnabled || _animationQueue.empty();
    // The top card is still turning. The tap only hurries it, and the flip itself needs another
    // tap once the card has reported.
    if (!ended && !_allowNextFlip) {
        for (const auto& card : _animationQueue)
            card->Speedup();
        return false;
    }

    // The opened card gives its sound source back now rather than when it is destroyed.
    if (_oldCard)
        _oldCard->ReturnEffectAudioSource();
    if (ended)
        Release();
    else
        PrepareNextCard();
    return ended;
}

void RewardCardController::PrepareNextCard()
{
    // Locked again until the next card reports, so that taps in between hurry it instead of
    // skipping it.
    _allowNextFlip = false;
    for (const auto& card : _animationQueue)
        card->SlowDown();
    // Numbering from 0 while the old top card is still queued sends it away and turns the one
    // behind it. Cards A, B and C at 1, 2 and 3 become 0, 1 and 2; then A is dropped, and B heads
    // the queue.
    NumberCardsFrom(0);
    if (!_animationQueue.empty())
        _animationQueue.erase(_animationQueue.begin());
}

void RewardCardController::Release()
{
    // Tap and the owner may both come here, but only the first call reaches Assets.
    if (!std::exchange(_didRelease, true))
        Assets::Release(this);
}

void RewardCardController::Show()
{
    // A parent the owner has already chosen is kept.
    if (!GetNode().Parent())
        GetNode().SetParent(&Engine::Root());
    _everything->SetActive(true);
}

RewardCardBehavior& RewardCardController::CopyCard(const RewardCardBehavior& pattern)
{
    return *pattern.GetNode().Clone(_cards).GetComponent<RewardCardBehavior>();
}

void RewardCardController::SetupCard(RewardCardBehavior& card, int amount, LocalizationManager& localization)
{
    // A copy comes from a hidden pattern, so it has to be switched on here.
    card.SetVisible(amount > 0);
    if (amount <= 0)
        return;
    _animationQueue.emplace_back(&card);
    // Each lies behind those before it.
    card.GetNode().SetAsFirstSibling();
    // The card is already in the queue, so the size is its own place counted from 1.
    card.Initialize(amount, static_cast<int>(_animationQueue.size()), localization);
    card.AnimationFinishedTriggered += {this, &RewardCardController::OnAnimationFinished};
}

void RewardCardController::SetupClothesCard(RewardCardBehavior& card, const ClothesProfile& item,
                                            const CollectionTypes& collectionTypes, LocalizationManager& localization)
{
    const auto type = collectionTypes.find(item.ProfileId);
    // First, because it runs Initialize, which resets the tint, title and badge set below. The
    // amount of 1 keeps the card visible and queued.
    SetupCard(card, 1, localization);
    card.SetItemImage(Format(GameResource::Clothes.LargeSpriteName, item.ProfileId));
    card.SetItemNameAndTags(item, type == collectionTypes.end() ? 0 : type->second, localization);
    card.IsItem = true;
}

void RewardCardController::NumberCardsFrom(int order)
{
    for (const auto& card : _animationQueue)
        card->SetOrder(order++);
}

void RewardCardController::OnAnimationFinished(RewardCardBehavior& card)
{
    // The open card stays in the queue until the next flip, so a size of 1 means that it is the
    // last.
    _oldCard = &card;
    (_animationQueue.size() < 2 ? _exitEnabled : _allowNextFlip) = true;
    // Each card reports once for its setup; turning it again by SetOrders does not touch the
    // flags.
    card.AnimationFinishedTriggered -= {this, &RewardCardController::OnAnimationFinished};
}

} // namespace Quorvel::Game
