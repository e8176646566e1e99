#pragma once

#include "core/model/QuorBehaviour.h"
#include "data/player/ResourceCollection.h"

#include <deque>

namespace Quorvel::Host {
class Animator;
class CanvasGroup;
class Label;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class HUDController;

/// Shows off a bought offer's reward, one thing at a time: the currencies fly to the HUD, and then the clothes drop
/// off the bottom of the screen. It is a layer over a whole view, from the file UI.Offers.Celebration.
class OfferRewardAnimator final : public QuorBehaviour
{
public:
    static void Describe(Type<OfferRewardAnimator>& type);

    /// However it ends, the HUD's counters end on the true balance.
    void Animate(const ResourceCollection& reward, HUDController& hud, Action<> onFinished);

private:
    void OnDestroy() override;

    void AnimateNextElement();
    void LoadElement(const std::string& address, const std::string& caption, Action<> present);
    void PresentResource();
    void PresentClothes();
    void FinishElement();

    /// The picture and its caption, which come in together.
    Handle<CanvasGroup> _rewardGroup;
    Handle<AsyncSprite> _rewardSprite;
    Handle<Label> _amountLabel;
    Handle<Node> _particles;
    /// Gets the triggers "resource" and "clothes".
    Handle<Animator> _collectAnimator;
    /// Where gems come from, and where the other currencies do.
    Handle<Node> _topRewardPosition;
    Handle<Node> _bottomRewardPosition;
    float _moveToCenterDuration = 0;
    float _showcaseDuration = 0;

    ResourceCollection _reward;
    /// The first of them is the one on show.
    std::deque<const GameResource*> _resources;
    std::deque<int> _clothes;
    Handle<HUDController> _hud;
    Action<> _onFinished;
};

} // namespace Quorvel::Game
