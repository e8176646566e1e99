/*
 * Carries out a claim from the button press to the closing of the popup. The view reports the
 * press and the end of the flight through its signals. Claim pays first and then starts the
 * flight, and AnimationEnded closes the popup and hands over to the subclass, which also supplies
 * the payment.
 */
#include "game/home/screens/PromotionPopup.h"

#include "content/localization/LocalizationManager.h"
#include "data/player/GameResource.h"
#include "host/base/Type.h"
#include "host/motion/Animator.h"
#include "host/ui/Label.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/QuorResourceAnimator.h"
#include "ui/widgets/rewards/RewardsLayout.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

void PromotionPopup::Describe(Type<PromotionPopup>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::MenuOverlay})
        .Property("Rewards", &PromotionPopup::Rewards)
        .Method("Claim", &PromotionPopup::Claim)
        .Method("AnimationEnded", &PromotionPopup::AnimationEnded);
}

void PromotionPopup::ShowRewards(ResourceCollection rewards)
{
    // These are set on a by-value copy, so the caller's collection keeps its amounts.
    rewards.Followers = 0;
    rewards.GachaCoins = 0;
    SetRewards(std::move(rewards));
}

void PromotionPopup::Claim()
{
    // The flag is raised before anything is paid. The first call gets the old false and goes on,
    // and later ones get true and return.
    if (std::exchange(_isClaimed, true))
        return;
    // Payment must precede Animate, which may signal the end at once and so lead to Close and
    // OpenNext.
    PayRewards();
    static_cast<PromotionPopupView*>(View())->Animate(Menus().HUD());
}

void PromotionPopup::AnimationEnded()
{
    // Tickets have no cell, so nothing has landed on their counter.
    if (Rewards().Tickets > 0)
        Menus().HUD().AnimateResourceRefresh(GameResource::Tickets.Name, true);
    Close();
    OpenNext();
}

void PromotionPopupView::Describe(Type<PromotionPopupView>& type)
{
    using Self = PromotionPopupView;
    type.Base<BaseMenuView>()
        .Field("rewardsLayout", &Self::_rewardsLayout)
        .Field("ticketsLabel", &Self::_ticketsLabel)
        .Field("resourceAnimator", &Self::_resourceAnimator)
        .BindTo("Rewards", &Self::SetRewards)
        .Method("OnClaimPressed", &Self::OnClaimPressed)
        .Event("OnClaimTriggered", &Self::OnClaimTriggered)
        .Event("OnAnimationEndedTriggered", &Self::OnAnimationEndedTriggered);
}

void PromotionPopupView::SetRewards(const ResourceCollection& rewards)
{
    _rewardsLayout->Initialize(this, RewardsUtility::GetPopupAnimationCellData(rewards));
    _ticketsLabel->GetNode().SetActive(rewards.Tickets > 0);
    _ticketsLabel->SetText(
        GetLocalizationManager()->GetFormattedStringForKey("PromotionPopup.Tickets", rewards.Tickets));
}

void PromotionPopupView::Animate(HUDController& hud)
{
    // With no cells there is no flight to wait for. A reward of 3 tickets alone ends here at once,
    // and the popup can still close.
    if (_rewardsLayout->OrderedCells().empty())
        return OnAnimationEndedTriggered();
    _animator->SetTrigger("Collect");
    _resourceAnimator->Animate(hud, {this, [this] { OnAnimationEndedTriggered(); }});
}

} // namespace Quorvel::Game
