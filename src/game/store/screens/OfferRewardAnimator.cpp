/*
 * Plays a reward as a chain of elements, taken from the fronts of two queues, currencies before
 * clothes. AnimateNextElement loads the front element's picture, a Present method runs its
 * sequence, and FinishElement removes it and schedules the next round. As an element stays queued
 * until it is finished, the currencies still queued are those whose HUD counters have not been
 * brought up yet.
 */
#include "game/store/screens/OfferRewardAnimator.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "content/assets/AsyncSprite.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"
#include "ui/frame/HUDController.h"

namespace Quorvel::Game {

namespace {

// How long an element rests in view; a currency rests for _showcaseDuration on top of this.
constexpr float AdmireDuration = 2.5f;
constexpr float FlightDuration = 0.5f;
constexpr float ShineDelay = 0.5f;
constexpr float SoundStep = 0.2f;

} // namespace

void OfferRewardAnimator::Describe(Type<OfferRewardAnimator>& type)
{
    using Self = OfferRewardAnimator;
    type.Base<QuorBehaviour>()
        .Field("rewardGroup", &Self::_rewardGroup)
        .Field("rewardSprite", &Self::_rewardSprite)
        .Field("amountLabel", &Self::_amountLabel)
        .Field("particles", &Self::_particles)
        .Field("collectAnimator", &Self::_collectAnimator)
        .Field("topRewardPosition", &Self::_topRewardPosition)
        .Field("bottomRewardPosition", &Self::_bottomRewardPosition)
        .Field("moveToCenterDuration", &Self::_moveToCenterDuration)
        .Field("showcaseDuration", &Self::_showcaseDuration);
}

// Keeps a copy of the reward, since each amount is read only when its currency's turn comes. An
// empty reward runs straight through, and onFinished is called before this method returns.
void OfferRewardAnimator::Animate(const ResourceCollection& reward, HUDController& hud, Action<> onFinished)
{
    const std::vector<const GameResource*> kinds = reward.GetValidCurrencyTypes();
    _reward = reward;
    _resources.assign(kinds.begin(), kinds.end());
    _clothes.assign(reward.Clothes.begin(), reward.Clothes.end());
    _hud = &hud;
    _onFinished = std::move(onFinished);
    GetNode().SetActive(true);
    AnimateNextElement();
}

// Settles the counters of the currencies that did not get their turn to the end. Closing while the
// second of two is on show refreshes only that one. _hud is unset if Animate never ran.
void OfferRewardAnimator::OnDestroy()
{
    if (_hud)
        for (const GameResource* kind : _resources)
            _hud->ResourceRefresh(kind->Name);
    QuorBehaviour::OnDestroy();
}

void OfferRewardAnimator::AnimateNextElement()
{
    // Hides the last element, so that it does not show while the next picture loads.
    _rewardGroup->SetAlpha(0);
    _particles->SetActive(false);
    if (!_resources.empty()) {
        const GameResource& kind = *_resources.front();
        // An amount of 50 is captioned "+50"; clothes get no caption.
        LoadElement(kind.LargeSpriteName, "+" + std::to_string(_reward.GetAmountForResource(kind)),
                    {this, &OfferRewardAnimator::PresentResource});
    } else if (!_clothes.empty()) {
        LoadElement("Thumbs." + std::to_string(_clothes.front()), {}, {this, &OfferRewardAnimator::PresentClothes});
    } else {
        GetNode().SetActive(false);
        // The member is emptied before the call, so a callback that starts another Animate keeps
        // the new onFinished it has just set.
        std::exchange(_onFinished, nullptr)();
    }
}

// The load callback holds its own copy of present, as loading may end after this method has
// returned. A failed load still passes through FinishElement, so the counter of a currency is
// updated even without a picture.
void OfferRewardAnimator::LoadElement(const std::string& address, const std::string& caption, Action<> present)
{
    _amountLabel->SetText(caption);
    // The last flight left the sprite away from the centre of the group, and for a currency at a
    // tenth of its size.
    _rewardSprite->GetNode().SetAnchoredPosition({0, 0});
    _rewardSprite->GetNode().SetLocalScale({1, 1});
    _rewardSprite->UnloadSprite();
    _rewardSprite->Initialize(address);
    // Without a picture it goes straight on to the next.
    _rewardSprite->LoadSprite({this, [present](auto) { present(); }}, {this, &OfferRewardAnimator::FinishElement});
}

// The whole group grows in from its starting point, but then only the picture flies to the HUD;
// the caption stays until AnimateNextElement sets the alpha to 0. With a move of 0.4 and a
// showcase of 1, the element takes 0.4 + 3.5 + 0.5 = 4.4.
void OfferRewardAnimator::PresentResource()
{
    const GameResource& kind = *_resources.front();
    Node& group = _rewardGroup->GetNode();
    Node& sprite = _rewardSprite->GetNode();
    group.SetLocalScale({0, 0});
    group.SetWorldPosition((kind == GameResource::Gems ? _topRewardPosition : _bottomRewardPosition)->WorldPosition());

    const auto shine = [this] {
        _collectAnimator->SetTrigger("resource");
        _particles->SetActive(true);
        SoundManager::Create().PlayEffect(SoundParameters::RewardShine(), 1, _showcaseDuration + ShineDelay);
    };
    Sequence()
        .Append(Tweens::Move(group, GetNode().WorldPosition(), _moveToCenterDuration))
        .Join(Tweens::Scale(group, 1, _moveToCenterDuration))
        .Join(Tweens::Fade(*_rewardGroup, 1, _moveToCenterDuration))
        .AppendCallback({this, shine})
        .AppendInterval(_showcaseDuration + AdmireDuration)
        .Append(Tweens::Move(sprite, _hud->GetIconPosition(kind.HudIconName), FlightDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(sprite, 0.1f, FlightDuration).SetEase(Ease::InQuad))
        // A beat after the shine, as the second sound of the element.
        .AppendCallback([] { SoundManager::Create().PlayEffect(SoundParameters::HUDResourceCollect, 1, SoundStep); })
        .AppendCallback({this, &OfferRewardAnimator::FinishElement})
        .SetTarget(*this);
}

// Clothes appear at once in the centre, with no move in, and take 2.5 + 0.5 = 3 in all.
void OfferRewardAnimator::PresentClothes()
{
    Node& group = _rewardGroup->GetNode();
    group.SetLocalScale({1, 1});
    group.SetWorldPosition(GetNode().WorldPosition());
    _rewardGroup->SetAlpha(1);
    _collectAnimator->SetTrigger("clothes");
    _particles->SetActive(true);
    SoundManager::Create().PlayEffect(SoundParameters::RewardShine(), 1, ShineDelay);

    // Half the layer's height below its position.
    const Vec2 bottom = GetNode().WorldPosition() - Vec2(0, GetNode().Size().y / 2);
    Sequence()
        .AppendInterval(AdmireDuration)
        .Append(Tweens::Move(_rewardSprite->GetNode(), bottom, FlightDuration).SetEase(Ease::InQuad))
        .Join(Tweens::Fade(*_rewardGroup, 0, FlightDuration).SetEase(Ease::InQuint))
        .AppendCallback([] { SoundManager::Create().PlayEffect(SoundParameters::ClothesFolding()); })
        .AppendCallback({this, &OfferRewardAnimator::FinishElement})
        .SetTarget(*this);
}

void OfferRewardAnimator::FinishElement()
{
    // Must follow the same order as AnimateNextElement: only when no currency is left can the
    // finished element be a piece of clothing.
    if (_resources.empty()) {
        _clothes.pop_front();
    } else {
        _hud->AnimateResourceRefresh(_resources.front()->Name, true);
        _resources.pop_front();
    }
    // Not inside the sprite's own callback, which the next element replaces.
    Invoke({this, &OfferRewardAnimator::AnimateNextElement}, 0);
}

} // namespace Quorvel::Game
