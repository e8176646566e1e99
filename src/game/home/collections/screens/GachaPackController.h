#pragma once

#include "host/base/Signal.h"
#include "ui/widgets/rewards/RewardCardController.h"

namespace Quorvel::Host {
class Animator;
class Image;
class Sprite;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class GameSystemProvider;

/// A sealed pack that one tap tears open, and whose cards further taps deal.
class GachaPackController final : public QuorBehaviour
{
public:
    /// The gacha whose wrapper is the first of the materials.
    static constexpr int GACHA_START = 332000;
    static constexpr const char* CLICK = "Clicked";

    static void Describe(Type<GachaPackController>& type);

    void Initialize(int gachaId, const std::vector<ResourceCollection>& rewards,
                    const RewardCardController::Items& items,
                    const RewardCardController::CollectionTypes& collectionTypes, GameSystemProvider& systems);
    /// True when the last card has been seen. The pack has then released itself.
    bool Tap();
    void Release();

    /// Whether it is waiting to be opened.
    Signal<bool> OnSetTapOverlayActiveTriggered;

private:
    void ShowTorn(bool torn);
    void OnIdleAnimationStart() { OnSetTapOverlayActiveTriggered(true); }
    void OnRipAnimationStart();
    void OnRipAnimationEnd();

    Handle<RewardCardController> _cardController;
    Handle<Image> _topPart;
    Handle<Image> _bottomPart;
    Handle<Image> _wholePack;
    Handle<Node> _cards;
    Handle<Animator> _animator;
    /// The wrappers, in the order of the gachas' ids.
    std::vector<std::shared_ptr<Sprite>> _materials;
    GameSystemProvider* _systems = nullptr;
    bool _isDealing = false;
    bool _isReleased = false;
};

} // namespace Quorvel::Game
