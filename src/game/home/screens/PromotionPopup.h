#pragma once

#include "data/player/ResourceCollection.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class HUDController;
class QuorResourceAnimator;
class RewardsLayout;

/// What the level and status popups share: they stay until their rewards are claimed, and close when those have flown
/// to the wallet.
class PromotionPopup : public BaseGameMenu
{
public:
    static void Describe(Type<PromotionPopup>& type);

    bool IsUnique() const override { return true; }
    bool IsPersistent() const override { return true; }
    bool CloseOnBackgroundTap() const override { return false; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(ResourceCollection, Rewards, _rewards);

protected:
    /// Leaves out the followers and the gacha coins.
    void ShowRewards(ResourceCollection rewards);
    /// Called once, however often the button is pressed.
    virtual void PayRewards() = 0;
    /// This popup has closed, and another may be due.
    virtual void OpenNext() = 0;

private:
    void Claim();
    void AnimationEnded();

    bool _isClaimed = false;
};

class PromotionPopupView : public BaseMenuView
{
public:
    static void Describe(Type<PromotionPopupView>& type);

    void Animate(HUDController& hud);

private:
    void SetRewards(const ResourceCollection& rewards);
    void OnClaimPressed() { OnClaimTriggered(); }

    Handle<RewardsLayout> _rewardsLayout;
    Handle<Label> _ticketsLabel;
    Handle<QuorResourceAnimator> _resourceAnimator;
    Signal<> OnClaimTriggered;
    Signal<> OnAnimationEndedTriggered;
};

} // namespace Quorvel::Game
