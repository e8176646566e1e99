/*
 * Declares the popup that sells one offer and the view that frames it. The menu keeps the offer
 * and the purchase result as properties, and has separate methods for a purchase that succeeds and
 * one that fails. The view holds the content cell, the reward animator and a loading overlay that
 * can be switched on and off.
 */
#pragma once

#include "game/store/InAppPurchaseManager.h"
#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

class OfferRewardAnimator;
class SpecialOfferContentCell;

/// Presents one offer and sells it. It closes when the offer ends.
class SpecialOfferPopupMenu final : public BaseGameMenu
{
public:
    static void Describe(Type<SpecialOfferPopupMenu>& type);

    void Setup(std::shared_ptr<SpecialOfferProfile> offer);

    QUORVEL_PROPERTY(std::shared_ptr<SpecialOfferProfile>, Profile, _profile);
    /// The purchase has succeeded.
    QUORVEL_PROPERTY(bool, Success, _success);

private:
    void OnViewLoaded() override;
    // The handler is shared, so this gives up the menu's own reference; another owner would still
    // keep it alive.
    void OnClose() override { _handler.reset(); }

    // A template, so that one body can answer several types of event.
    template <class Event>
    void OnOfferEnded(const Event& event);
    void BuyOffer(const std::shared_ptr<SpecialOfferProfile>& offer, const std::shared_ptr<InAppProfile>& package);
    void OnPurchaseSuccess();
    void OnPurchaseFailed(const std::string& reason);
    void CloseFromCell() { Close(); }
    void OfferAnimationFinished() { Close(); }

    std::shared_ptr<InAppHandler> _handler;
};

/// A frame for the offer's own content.
class SpecialOfferPopupMenuView final : public BaseMenuView
{
public:
    static void Describe(Type<SpecialOfferPopupMenuView>& type);

    void ToggleLoadingOverlay(bool on) { _loadingOverlay->SetActive(on); }

private:
    void SetProfile(const std::shared_ptr<SpecialOfferProfile>& offer);
    void SetSuccess(bool success);

    Handle<Node> _cellFrame;
    Handle<Node> _loadingOverlay;
    Handle<OfferRewardAnimator> _rewardAnimator;
    Handle<SpecialOfferContentCell> _contentCell;
};

} // namespace Quorvel::Game
