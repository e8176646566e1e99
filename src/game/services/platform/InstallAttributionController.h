#pragma once

#include "host/base/Namespaces.h"

#include <string>

namespace Quorvel::Game {

class GameSystemProvider;
class PayloadMap;

/// Reports the game's marketing events, and tells the server which campaign brought the player.
class InstallAttributionController
{
public:
    /// Once a run. Online, the service itself starts as soon as the player has a user name.
    static void Start(GameSystemProvider& systems);
    /// In every loading, because a reload empties the bus: passes new push tokens on, to notice an uninstall by.
    static void HandleUninstalls();

    /// The tier or offer that the last link named and nobody has gone to yet; 0 for none.
    static int DeepLinkValue();
    static void ResetDeepLinkValue();

    /// The latest; empty until the service has answered.
    static const PayloadMap& AttributionData();
    /// "AdMon" or "NotAdMon".
    static std::string GetCampaignCategory();
    static std::string GetNetworkRaw();

    static void TrackPurchase(double grossPrice, double netPrice, const std::string& currencyCode,
                              const std::string& transactionId, const std::string& productId);
    static void TrackFirstPurchase(const std::string& productId);
    static void TrackLevelUp(int currentLevel);
    static void TrackGameStart();
    static void TrackVideoWatched();
    /// The type is "Gems" or "Cash"; for the store also "Special".
    static void TrackCurrencySpent(int amount, const std::string& type);
    static void TrackNotEnoughResources(int amount, const std::string& type);
    static void TrackInAppMenuOpened(const std::string& type);
};

} // namespace Quorvel::Game
