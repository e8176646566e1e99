#pragma once

#include "host/motion/Tween.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class AsyncSprite;
class GameResource;
class LocalizedLabel;

/// The currency and its amount. Collecting sends a burst of small icons to its counter in the HUD.
class InAppConfirmationMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<InAppConfirmationMenuView>& type);

    /// Half a second before the last icon lands.
    Signal<> OnCollectClickedTriggered;
    Signal<> OnCloseClickedTriggered;

private:
    void OnPostInitialize() override;

    void SetCurrency(const GameResource* currency);
    void SetAmount(int amount);
    void CollectClicked();
    void CloseClicked() { OnCloseClickedTriggered(); }
    Sequence GetResourceSequence(float delay, Node& icon, int index);

    Handle<Animator> _collectAnimator;
    /// The small icon that flies, and the pattern of its copies.
    Handle<AsyncSprite> _gem;
    Handle<Label> _lbl;
    Handle<AsyncSprite> _icon;
    Handle<Label> _text;
    Handle<LocalizedLabel> _textLocalizedLabel;
    float _startMovingDelay = 0;
    float _delayBetweenGems = 0;
    float _flightDuration = 0;
    float _gemsCount = 1;
    /// Where the icons fly, clear of the panel as it fades.
    Handle<Node> _overlay;

    const GameResource* _currency = nullptr;
    Vec2 _targetPosition{0, 0};
    int _amount = 0;
    bool _adConfirmation = false;
    bool _collecting = false;
};

} // namespace Quorvel::Game
