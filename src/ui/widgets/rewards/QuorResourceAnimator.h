#pragma once

#include "core/model/QuorBehaviour.h"
#include "host/motion/Tween.h"

namespace Quorvel::Host {
class Animator;
class Image;
class ScrollView;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class HUDController;
class RewardCell;
class RewardsLayout;

/// The collect animation of a rewards popup: currencies fly to their counters in the HUD, then the other rewards are
/// shown off one by one in the middle of the screen. The template UI.Rewards.Collect has one ready.
class QuorResourceAnimator final : public QuorBehaviour
{
public:
    static void Describe(Type<QuorResourceAnimator>& type);

    /// These go by a cell's name, and know gems, coins, stamina and gacha coins.
    static bool IsHudResource(std::string_view cellName);
    /// The name of its icon in the HUD.
    static std::string GetCellResourceType(std::string_view cellName);
    static std::string GetCellResourceName(std::string_view cellName);

    /// Once for each filling of the layout, whose group must be a row or a grid. However the animation ends, the
    /// counters end on the true balance.
    void Animate(HUDController& hudController, Action<> onFinishCallback);

private:
    Sequence AnimateHorizontalLayout(HUDController& hud);
    Sequence AnimateHudResources(HUDController& hud);
    Sequence AnimateShowcaseElements();
    Sequence MoveToHud(RewardCell& cell, int index, HUDController& hud);
    Action<> SettleCounters(HUDController& hud) const;

    Sequence AnimateGridLayout(int cellsPerRow);
    Sequence FadeCollectedItems();
    Tween ScrollRectToTop(float from);
    Sequence MoveElementsRowUp(int first, int shift);

    Sequence ShowcaseElementAnimation(RewardCell& cell, int index);
    Sequence Showcase(Node& icon);
    Sequence ShowcaseTrophy(Node& icon);
    Sequence BringToCenter(Node& icon, float scale);
    Action<> Spin(RewardCell& cell, const char* trigger);
    Action<> PutBack(RewardCell& cell);

    Handle<RewardsLayout> _rewardsLayout;
    /// Over the whole popup. Its image dims the screen and swallows taps.
    Handle<Image> _animationLayer;
    /// The popup's own; it gets "CloseBackground" when a trophy is shown.
    Handle<Animator> _animator;
    Handle<Node> _showcaseParticles;
    Handle<Node> _trophyShowcaseParticles;
    /// Around a grid.
    Handle<ScrollView> _scrollRect;
    Handle<Image> _animationTargetTrophy;

    float _toHUDMoveDuration = 0;
    float _toCenterMoveDuration = 0;
    float _spinDuration = 0;
    float _showcaseDuration = 0;
    float _delayBetweenCellSpins = 0;
    float _showcaseScale = 1;
    float _trophyShowcaseScale = 1;
    float _trophyShowcaseDuration = 0;
    float _scrollUpDuration = 0;
    float _moveElementsUpDuration = 0;
    float _fadeElementDuration = 0;
};

} // namespace Quorvel::Game
