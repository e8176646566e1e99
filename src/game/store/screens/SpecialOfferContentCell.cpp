/*
 * Fills the card of one special offer and carries it through to the celebration of its purchase.
 * Initialize finds the package, writes texts and prices, starts a countdown for welcome and
 * seasonal offers, and ends with the reward. The offer, package and reward it stores are what the
 * later methods work on. Buying and closing are only raised as signals for the owner to act on;
 * after a purchase the owner calls Animate, which raises the finishing signal at its end.
 */
#include "game/store/screens/SpecialOfferContentCell.h"

#include "app/GameSystemProvider.h"
#include "content/assets/AsyncSprite.h"
#include "content/localization/LocalizationManager.h"
#include "core/log/GameLog.h"
#include "data/profiles/ProfileManager.h"
#include "game/closet/character/CharacterCache.h"
#include "game/closet/character/CharacterRenderController.h"
#include "game/store/InAppPurchaseManager.h"
#include "game/store/SpecialOfferManager.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/SpecialOfferProfile.h"
#include "game/store/screens/OfferRewardAnimator.h"
#include "game/store/screens/SpecialOfferPopupMenu.h"
#include "game/voting/VotingController.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/frame/UIController.h"
#include "ui/menus/MenuManager.h"
#include "ui/widgets/rewards/InAppConfirmationMenu.h"
#include "ui/widgets/rewards/RewardsLayout.h"
#include "ui/widgets/rewards/RewardsUtility.h"

namespace Quorvel::Game {

void SpecialOfferContentCell::Describe(Type<SpecialOfferContentCell>& type)
{
    using Self = SpecialOfferContentCell;
    type.Base<BaseGameMenuCell>()
        .Field("titleLabel", &Self::_titleLabel)
        .Field("expirationLabel", &Self::_expirationLabel)
        .Field("timerBadge", &Self::_timerBadge)
        .Field("gemAmountLabel", &Self::_gemAmountLabel)
        .Field("staminaAmountLabel", &Self::_staminaAmountLabel)
        .Field("oldPriceLabel", &Self::_oldPriceLabel)
        .Field("discountPriceLabel", &Self::_discountPriceLabel)
        .Field("closeButton", &Self::_closeButton)
        .Field("rewardsLayout", &Self::_rewardsLayout)
        .Field("countdownGradient", &Self::_countdownGradient)
        .Field("seasonalBackground", &Self::_seasonalBackground)
        .Field("seasonalCharacter", &Self::_seasonalCharacter)
        .Field("renderScope", &Self::_renderScope)
        .Field("freeGemAmountLabel", &Self::_freeGemAmountLabel)
        .Field("basePriceLabel", &Self::_basePriceLabel)
        .Field("freePriceLabel", &Self::_freePriceLabel)
        .Method("OnBuyClicked", &Self::OnBuyClicked)
        .Method("OnCloseClicked", &Self::OnCloseClicked)
        .Method("OnInfoClicked", &Self::OnInfoClicked)
        .Event("OnBuyOfferTriggered", &Self::OnBuyOfferTriggered)
        .Event("OnCloseFromCellTriggered", &Self::OnCloseFromCellTriggered)
        .Event("OnOfferAnimationFinishedTriggered", &Self::OnOfferAnimationFinishedTriggered);
}

void SpecialOfferContentCell::Initialize(BaseMenuView* view, const CellData& data)
{
    BaseGameMenuCell::Initialize(view, data);
    // Data of another type counts as no offer. Without an offer or its package the setup stops
    // here, and _package stays null, which OnBuyClicked checks before it raises its signal.
    _offer = data.TryAs<std::shared_ptr<SpecialOfferProfile>>().value_or(nullptr);
    _package = _offer ? Systems().GetSpecialOfferManager().GetPackage(*_offer) : nullptr;
    if (!_package)
        return;
    GetNode().SetName(_offer->PopupAddress);
    _reward = _package->Reward;
    SetLabel(_titleLabel, _offer->Title);
    SetLabel(_discountPriceLabel, PriceOf(*_package));
    // Hidden by default. An owner that wants the button calls ShowCloseButton after initializing
    // the cell, as the popup does.
    if (_closeButton)
        _closeButton->SetActive(false);

    const bool isWelcome = _offer->Type == SpecialOfferType::Welcome;
    if (isWelcome) {
        // The old price is that of the package this one is discounted from; if no such profile is
        // found, a fixed text takes its place.
        const auto former = Systems().GetProfileManager().GetProfile<InAppProfile>(_package->DiscountedFromId);
        SetLabel(_oldPriceLabel, former ? PriceOf(*former) : "$4.99");
    }
    // A cell can be initialized again, and an earlier timer would then run beside the new one.
    CancelInvoke();
    if (isWelcome || _offer->IsSeasonal()) {
        // The repeating call first comes after a second, so this one fills the label right away.
        TickDuration();
        InvokeRepeating({this, &SpecialOfferContentCell::TickDuration}, 1, 1);
    }
    // Must come before SetupReward, because it replaces the package's reward with the season's.
    if (_offer->IsSeasonal())
        SetupSeasonal(*_offer->SeasonalData);
    SetupReward();
}

void SpecialOfferContentCell::OnUnregistered()
{
    // Stops the ticks, which would otherwise go on for a cell that is no longer in use.
    CancelInvoke();
    BaseGameMenuCell::OnUnregistered();
}

std::string SpecialOfferContentCell::PriceOf(const InAppProfile& package) const
{
    return Systems().GetInAppPurchaseManager().GetDisplayPriceForProductId(package.ProductId);
}

void SpecialOfferContentCell::SetupSeasonal(const SeasonalOfferData& season)
{
    _reward = season.Reward;
    if (_countdownGradient) {
        _countdownGradient->SetColor1(season.LabelColor1);
        _countdownGradient->SetColor2(season.LabelColor2);
    }
    if (_seasonalCharacter) {
        // Runs once the character is rendered. The picture is made transparent before the fade
        // starts, so it appears gradually over half a second.
        const auto fadeIn = [this](CharacterRenderController& render) {
            render.DisplayIn(_seasonalCharacter);
            _seasonalCharacter->SetAlpha(0);
            Tweens::Fade(*_seasonalCharacter, 1, 0.5f);
        };
        Systems().GetCharacterCache().GetRenderedLook(season.CharacterLook, _renderScope, {this, fadeIn});
    }
    // A season without an address keeps the background that the cell came with. An address of
    // "Winter" would load "Backgrounds.Winter".
    if (_seasonalBackground && !season.BackgroundAddress.empty()) {
        _seasonalBackground->Initialize("Backgrounds." + season.BackgroundAddress);
        _seasonalBackground->LoadSpriteAdv();
    }
}

void SpecialOfferContentCell::SetupReward()
{
    if (_reward.IsEmpty())
        return;
    if (_rewardsLayout)
        _rewardsLayout->Initialize(BaseView(), RewardsUtility::GetPopupAnimationCellData(_reward));
    SetLabel(_staminaAmountLabel, _reward.Stamina);
    // Offers of other types show the gems of the whole reward. A GenericSeasonal one splits them:
    // with 500 gems in the base package and 100 in the free one, the two labels read 500 and 100.
    if (_offer->Type != SpecialOfferType::GenericSeasonal)
        SetLabel(_gemAmountLabel, _reward.Gems);
    else if (_offer->IsSeasonal())
        SetupBaseAndFreePackages(*_offer->SeasonalData);
}

void SpecialOfferContentCell::SetupBaseAndFreePackages(const SeasonalOfferData& season)
{
    const auto base = Systems().GetProfileManager().GetProfile<InAppProfile>(season.BaseInAppId);
    const auto free = Systems().GetProfileManager().GetProfile<InAppProfile>(season.FreeInAppId);
    // Both packages are needed. If either is missing, a warning is logged and all four labels stay
    // as they are, so half a pair is never shown.
    if (!base || !free) {
        GameLog::WarningFormat("Cannot find base and free IAP packages {0} and {1}", season.BaseInAppId,
                               season.FreeInAppId);
        return;
    }
    SetLabel(_basePriceLabel, PriceOf(*base));
    SetLabel(_freePriceLabel, PriceOf(*free));
    SetLabel(_gemAmountLabel, base->Reward.Gems);
    SetLabel(_freeGemAmountLabel, free->Reward.Gems);
}

void SpecialOfferContentCell::TickDuration()
{
    // An offer without a remaining time counts as 0, and a negative time is raised to 0, so -3 is
    // displayed as 0. At 0 the badge is left as it is.
    const double remaining = Systems().GetSpecialOfferManager().TryGetRemainingTime(*_offer).value_or(0);
    const std::int64_t seconds = std::max<std::int64_t>(ToInt64(remaining), 0);
    SetLabel(_expirationLabel, GetLocalizationManager()->ToLetteredTimeString(seconds, true));
    if (seconds > 0 && _timerBadge)
        _timerBadge->SetActive(true);
}

void SpecialOfferContentCell::ShowCloseButton()
{
    if (_closeButton)
        _closeButton->SetActive(true);
}

// Needs a cell that was initialized with an offer. Either path ends in AnimationFinished: the
// animator gets it as a callback, while an extra ticket calls it directly.
void SpecialOfferContentCell::Animate(OfferRewardAnimator& animationLayer)
{
    // The countdown stands still while the purchase is celebrated.
    CancelInvoke();
    MenuManager& menus = Systems().GetUI().GetMenuManager();
    if (_offer->Type != SpecialOfferType::ExtraTicket)
        return animationLayer.Animate(_reward, menus.HUD(), {this, &SpecialOfferContentCell::AnimationFinished});

    // An extra ticket is switched on in the voting controller instead of being animated towards
    // the HUD. The confirmation opens with an amount of 0, and the finishing signal follows at
    // once, without waiting for that menu to close.
    Systems().GetVotingController().ActivateExtraTicketOffer();
    menus.OpenMenu<InAppConfirmationMenu>()->Setup(0, GameResource::Tickets);
    AnimationFinished();
}

void SpecialOfferContentCell::Close()
{
    // Comes first, while the node still exists.
    Unregister();
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void SpecialOfferContentCell::OnBuyClicked()
{
    if (_package)
        OnBuyOfferTriggered(_offer, _package);
}

void SpecialOfferContentCell::OnInfoClicked()
{
    Systems().GetUI().GetMenuManager().OpenMenu<SpecialOfferPopupMenu>(MenuDisplayMode::Instant)->Setup(_offer);
}

} // namespace Quorvel::Game
