#pragma once

#include "data/player/ResourceCollection.h"
#include "game/closet/character/CharacterRenderScope.h"
#include "host/base/Signal.h"
#include "ui/menus/BaseGameMenuCell.h"

namespace Quorvel::Host {
class Gradient;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class AsyncSprite;
class InAppProfile;
class OfferRewardAnimator;
class RewardsLayout;
class SeasonalOfferData;
class SpecialOfferProfile;

/// One offer, in its popup or in the store: texts, prices, reward and countdown. Each offer has a file for either
/// place, which may leave out any element.
class SpecialOfferContentCell final : public BaseGameMenuCell
{
public:
    static void Describe(Type<SpecialOfferContentCell>& type);

    void Initialize(BaseMenuView* view, const CellData& data) override;
    void ShowCloseButton();
    /// Celebrates its purchase on the view's layer, and then raises OnOfferAnimationFinishedTriggered.
    void Animate(OfferRewardAnimator& animationLayer);
    /// Takes it off the screen for good.
    void Close();

    Signal<const std::shared_ptr<SpecialOfferProfile>&, const std::shared_ptr<InAppProfile>&> OnBuyOfferTriggered;
    Signal<> OnCloseFromCellTriggered;
    Signal<> OnOfferAnimationFinishedTriggered;

private:
    void OnUnregistered() override;

    std::string PriceOf(const InAppProfile& package) const;
    void SetupSeasonal(const SeasonalOfferData& season);
    void SetupReward();
    void SetupBaseAndFreePackages(const SeasonalOfferData& season);
    void TickDuration();
    void AnimationFinished() { OnOfferAnimationFinishedTriggered(); }

    void OnBuyClicked();
    void OnCloseClicked() { OnCloseFromCellTriggered(); }
    void OnInfoClicked();

    Handle<Label> _titleLabel;
    Handle<Label> _expirationLabel;
    Handle<Node> _timerBadge;
    Handle<Label> _gemAmountLabel;
    Handle<Label> _staminaAmountLabel;
    Handle<Label> _oldPriceLabel;
    Handle<Label> _discountPriceLabel;
    Handle<Node> _closeButton;
    Handle<RewardsLayout> _rewardsLayout;

    Handle<Gradient> _countdownGradient;
    Handle<AsyncSprite> _seasonalBackground;
    Handle<TextureImage> _seasonalCharacter;
    CharacterRenderScope _renderScope = CharacterRenderScope::BodySmall;

    Handle<Label> _freeGemAmountLabel;
    Handle<Label> _basePriceLabel;
    Handle<Label> _freePriceLabel;

    std::shared_ptr<SpecialOfferProfile> _offer;
    std::shared_ptr<InAppProfile> _package;
    ResourceCollection _reward;
};

} // namespace Quorvel::Game
