/*
 * Runs a gacha pack from the sealed wrapper to the last card. Initialize picks the wrapper and
 * prepares the cards; taps go to the pack's animator until the rip animation has ended, and to the
 * card controller from then on. Once the cards report that they are done, the pack releases its
 * asset.
 */
#include "game/home/collections/screens/GachaPackController.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/Assets.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Image.h"

namespace Quorvel::Game {

void GachaPackController::Describe(Type<GachaPackController>& type)
{
    using Self = GachaPackController;
    type.Base<QuorBehaviour>()
        .Field("cardController", &Self::_cardController)
        .Field("topPart", &Self::_topPart)
        .Field("bottomPart", &Self::_bottomPart)
        .Field("wholePack", &Self::_wholePack)
        .Field("cards", &Self::_cards)
        .Field("animator", &Self::_animator)
        .Field("materials", &Self::_materials)
        .Method("OnIdleAnimationStart", &Self::OnIdleAnimationStart)
        .Method("OnRipAnimationStart", &Self::OnRipAnimationStart)
        .Method("OnRipAnimationEnd", &Self::OnRipAnimationEnd);
}

void GachaPackController::Initialize(int gachaId, const std::vector<ResourceCollection>& rewards,
                                     const RewardCardController::Items& items,
                                     const RewardCardController::CollectionTypes& collectionTypes,
                                     GameSystemProvider& systems)
{
    _systems = &systems;
    _cardController->Initialize(rewards, items, collectionTypes, systems.GetLocalization());
    // A gacha that is newer than the game borrows a wrapper.
    const auto& wrapper = _materials.at(Modulo(gachaId - GACHA_START, static_cast<int>(_materials.size())));
    for (const auto& part : {_topPart, _bottomPart, _wholePack})
        part->SetSprite(wrapper);
    ShowTorn(false);
    _cards->SetActive(false);
}

// The whole pack and its two halves exclude each other, so they are switched together.
void GachaPackController::ShowTorn(bool torn)
{
    _topPart->GetNode().SetActive(torn);
    _bottomPart->GetNode().SetActive(torn);
    _wholePack->GetNode().SetActive(!torn);
}

// Returns true only on the tap that finishes the cards. Taps on the wrapper and those that merely
// move the cards along return false.
bool GachaPackController::Tap()
{
    if (!_isDealing) {
        _animator->SetTrigger(CLICK);
        return false;
    }
    if (!_cardController->Tap())
        return false;
    Release();
    return true;
}

void GachaPackController::OnRipAnimationStart()
{
    _systems->GetAudio().PlayEffect(SoundParameters::OpenGachaPack);
    // The halves replace the whole pack as the rip begins, with the cards already active behind
    // them.
    ShowTorn(true);
    _cards->SetActive(true);
    _cardController->SetGacha(true);
    OnSetTapOverlayActiveTriggered(false);
}

void GachaPackController::OnRipAnimationEnd()
{
    // From here on Tap goes to the cards instead of the animator.
    _isDealing = true;
    _cardController->SetOrders();
}

void GachaPackController::Release()
{
    // The flag is set in the same step that reads it, so a repeated call does not release the
    // asset twice.
    if (!std::exchange(_isReleased, true))
        Assets::Release(this);
}

} // namespace Quorvel::Game
