/*
 * Runs one screen's purchase from request to callback. Buy settles a gem package at once, or
 * subscribes to the manager's signals and starts a store purchase; the signal that matches the
 * awaited product then ends it through Succeed or Fail.
 */
#include "game/store/InAppPurchaseManager.h"
#include "app/GameSystemProvider.h"
#include "game/store/records/InAppProfile.h"

namespace Quorvel::Game {

InAppHandler::InAppHandler(GameSystemProvider& systems, Action<const std::string&> onFail, Action<> onSuccess)
    : _manager(systems.GetInAppPurchaseManager()), _onFail(std::move(onFail)), _onSuccess(std::move(onSuccess))
{
}

void InAppHandler::Buy(const Package& package, std::optional<OutfitPurchase> outfit)
{
    // Drops the subscriptions of an earlier Buy, so that one result is not delivered twice.
    Release();
    if (!package->IsStorePurchase()) {
        if (_manager.BuyWithGems(*package))
            Succeed();
        else
            Fail("Not enough gems");
        return;
    }
    _productId = package->ProductId;
    _toggleOverlay(true);
    _manager.OnPurchaseCompleted += {this, &InAppHandler::OnPurchaseComplete};
    _manager.PurchaseFailed += {this, &InAppHandler::OnPurchaseFailed};
    _manager.PerformPurchase(*package, std::move(outfit));
}

void InAppHandler::Release()
{
    _manager.OnPurchaseCompleted -= {this, &InAppHandler::OnPurchaseComplete};
    _manager.PurchaseFailed -= {this, &InAppHandler::OnPurchaseFailed};
}

bool InAppHandler::IsAwaited(const Package& package) const
{
    // The signals also announce other screens' products, and an unknown one comes as null, which
    // matches nothing.
    return package && package->ProductId == _productId;
}

void InAppHandler::OnPurchaseComplete(const Package& package)
{
    if (!IsAwaited(package))
        return;
    // Set before Succeed, whose callback may destroy this handler; ReportSuccess reads it once the
    // signal returns.
    _manager._isCompletionShown = true;
    Succeed();
}

void InAppHandler::OnPurchaseFailed(const Package& package, const std::string& reason)
{
    if (!IsAwaited(package))
        return;
    _toggleOverlay(false);
    Fail(reason);
}

// In both, the callback comes last: it may destroy the handler.

void InAppHandler::Succeed()
{
    Release();
    _toggleOverlay(false);
    _onFail = nullptr;
    // The member is emptied before the call, so nothing touches the handler once the callback has
    // begun.
    std::exchange(_onSuccess, nullptr)();
}

void InAppHandler::Fail(const std::string& reason)
{
    Release();
    _onSuccess = nullptr;
    std::exchange(_onFail, nullptr)(reason);
}

} // namespace Quorvel::Game
