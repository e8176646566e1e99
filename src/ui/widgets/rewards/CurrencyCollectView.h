#pragma once

#include "host/motion/Tween.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;
class GameResource;

/// The base of the popups that present one currency. Collecting streams small icons to its counter in the HUD.
class CurrencyCollectView : public BaseMenuView
{
public:
    static void Describe(Type<CurrencyCollectView>& type);

    /// Half a second before the last icon lands.
    Signal<> OnCollectClickedTriggered;

protected:
    const GameResource* _currency = nullptr;

private:
    void SetCurrency(const GameResource* currency);
    void CollectClicked();
    Sequence GetResourceSequence(float delay, Node& icon);

    Handle<Animator> _collectAnimator;
    /// The small icon that flies, and the pattern of its copies.
    Handle<AsyncSprite> _gem;
    Handle<AsyncSprite> _icon;
    float _shineDelay = 0;
    float _startMovingDelay = 0;
    float _delayBetweenGems = 0;
    float _flightDuration = 0;
    float _gemsCount = 1;
    /// Where the icons fly, clear of the panel as it fades.
    Handle<Node> _overlay;

    Vec2 _targetPosition{0, 0};
    bool _collecting = false;
};

} // namespace Quorvel::Game
