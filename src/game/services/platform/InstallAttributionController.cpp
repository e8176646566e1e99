/*
 * Starts the install attribution service, turns its answers into a payload and a deep link value
 * for the rest of the game, and sends marketing events. The state lives in one global Link, which
 * also receives the callbacks, and the static methods work on it. Start runs Link::StartSDK at
 * once or when the user name arrives. After that, attributions come in through
 * OnAttributionReceived and links through OnDeepLink, and usable ones are announced on the event
 * queue.
 */
#include "game/services/platform/InstallAttributionController.h"

#include "app/GameConfig.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "app/StateController.h"
#include "core/codec/Codec.h"
#include "core/codec/JSONDecoder.h"
#include "core/config/BuildInfo.h"
#include "core/events/EventQueue.h"
#include "core/log/GameLog.h"
#include "core/model/UserState.h"
#include "core/utility/NumberText.h"
#include "core/utility/StringUtility.h"
#include "game/services/platform/AttributionController.h"
#include "game/services/platform/ServiceSettings.h"
#include "game/services/records/ServiceEvents.h"
#include "host/base/Handle.h"
#include "host/services/AttributionServices.h"
#include "net/DeviceLocale.h"
#include "net/GameBridge.h"

namespace Quorvel::Game {

namespace {

const GameLog Logger = GameLog::CreateLogger<InstallAttributionController>({0.4f, 0.75f, 0.9f});

IInstallAttributionService& Sdk()
{
    return Service<IInstallAttributionService>::Get();
}

// Events sent while the service is stopped are dropped, not kept for later.
void SendEvent(const std::string& name, const NamedTexts& values = {})
{
    if (!Sdk().IsStopped())
        Sdk().SendEvent(name, values);
}

/// Throws FormatError when the conversion data is not JSON.
void FillRequestData(const std::string& conversionData, PayloadMap& data)
{
    JSONDecoder coder(conversionData);
    // Takes the fallback when the key can't be read as text. Data without "media_source" therefore
    // gives the network "Organic", while a missing campaign, ad group or creative becomes null.
    const auto textOr = [&](std::string_view key, const PayloadValue& fallback) {
        std::string text;
        return coder.Get(key, text) ? PayloadValue(text) : fallback;
    };
    data["afid"] = Sdk().DeviceId();
    data["campaign"] = textOr("campaign", nullptr);
    data["adgroup"] = textOr("af_adset", nullptr);
    data["creative"] = textOr("af_ad", nullptr);
    data["network"] = textOr("media_source", "Organic");
    // The store's country wins over the device's when it is known. It is sent in lower case, so
    // "US" becomes "us".
    data["countryCode"] = StringUtility::ToLower(
        DeviceLocale::IsStoreCountryCodeAvailable() ? DeviceLocale::StoreCountryCode() : DeviceLocale::CountryCode());
}

/// What is kept for the run, and the owner of the callbacks.
struct Link : Object
{
    void StartSDK(const std::string& username)
    {
        // The subscription made in Start would otherwise stay, and a second change of name would
        // start the service again. When Start called this directly, there is nothing to remove.
        GameBridge::UsernameUpdated() -= {this, &Link::StartSDK};
        // The listeners are in place before the service starts, so an early answer finds them.
        Sdk().AttributionReceived += {this, &Link::OnAttributionReceived};
        Sdk().DeepLinkReceived += {this, &Link::OnDeepLink};
        Sdk().AttributionFailed += [](const std::string& error) { Logger.W("No attribution: {0}", error); };
        const ServiceSettings& settings = ServiceSettings::Get();
        Sdk().Start({.DeveloperKey = settings.InstallAttributionKey,
                     .CustomerUserId = username,
                     .LinkDomains = {settings.InstallAttributionLinkDomain},
                     .DebugLogging = BuildInfo::IsDebug()});
        // Must precede HandleUninstalls, which subscribes nothing while this is false.
        IsStarted = true;
        InstallAttributionController::HandleUninstalls();
    }

    void OnAttributionReceived(const std::string& conversionData)
    {
        // Built up in a local map from both services and moved into AttributionData only when
        // complete. If the conversion data can't be read, the previous attribution stays and no
        // event goes out.
        PayloadMap data;
        AttributionController::FillRequestData(data);
        try {
            FillRequestData(conversionData, data);
        } catch (const FormatError& error) {
            return Logger.W("The attribution cannot be read: {0}", error.what());
        }
        AttributionData = std::move(data);
        // The attribution may arrive before a save is loaded. Listeners then get -1 in place of
        // the player's setting.
        const bool hasSave = Systems && Systems->GetStateController().GetGameState();
        const int allowed = hasSave ? Systems->GetGameState().GetUserState().AllowedAttribution() : -1;
        EventQueue::CallEvent(AttributionDataUpdated(AttributionData, allowed, this));
    }

    void OnDeepLink(const IInstallAttributionService::DeepLink& link)
    {
        using Status = IInstallAttributionService::DeepLink::Status;
        Logger.IR("******************** DEEP LINK ACTIVATED ********************");
        // Only a link that was found and is not deferred goes further. The others return before
        // DeepLinkValue is touched, so an earlier link's value survives them.
        if (link.Outcome != Status::Found)
            return Logger.IR(link.Outcome == Status::NotFound ? "Deep link not found" : "Deep link error");
        if (link.IsDeferred)
            return Logger.IR("This is a deferred deep link");

        Logger.I("click event dict size: {0}", link.Parameters.size());
        // A new direct link replaces the old value even if it names no target.
        DeepLinkValue = 0;
        bool named = false;
        for (const auto& [key, value] : link.Parameters) {
            Logger.I("key: {0} value {1}", key, value);
            if (key == "landing_challenge") {
                named = true;
                // "12" gives 12, while "abc" can't be parsed and gives 0 with a warning.
                DeepLinkValue = NumberText::ParseStrictInt(value).value_or(0);
                if (DeepLinkValue < 1)
                    Logger.W("The link's landing_challenge \"{0}\" is not a whole number from 1 up.", value);
            }
        }
        if (!named)
            Logger.W("The link names no landing_challenge, so it leads nowhere.");
        Logger.I("This is a direct deep link value: {0}", DeepLinkValue);
        // Sent for a value of 0 too, so listeners also learn of a link that leads nowhere.
        EventQueue::CallEvent(DeepLinkResolved(DeepLinkValue, this));
    }

    void OnTokenReceived(const PushNotificationTokenChanged& event)
    {
        if (event.Token.empty())
            Logger.WR("Received empty device token!");
        else
            Sdk().SetUninstallToken(event.Token);
    }

    Handle<GameSystemProvider> Systems;
    PayloadMap AttributionData;
    int DeepLinkValue = 0;
    bool IsStarted = false;
};

} // namespace

void InstallAttributionController::Start(GameSystemProvider& systems)
{
    Link& link = Global<Link>();
    // Set before StartSDK can run, because OnAttributionReceived looks for the save through it.
    link.Systems = &systems;
    // Offline no name will ever come, and links must still be resolved.
    if (systems.Username().empty() && systems.GetConfig().IsServerEnabled())
        GameBridge::UsernameUpdated() += {&link, &Link::StartSDK};
    else
        link.StartSDK(systems.Username());
}

void InstallAttributionController::HandleUninstalls()
{
    // Does nothing until the service has started, so loadings before that may call it freely;
    // StartSDK makes the first subscription itself.
    if (Link& link = Global<Link>(); link.IsStarted)
        EventQueue::Subscribe(&link, &Link::OnTokenReceived);
}

int InstallAttributionController::DeepLinkValue()
{
    return Global<Link>().DeepLinkValue;
}

void InstallAttributionController::ResetDeepLinkValue()
{
    // For use once the link has been followed; otherwise DeepLinkValue keeps returning the same
    // target.
    Global<Link>().DeepLinkValue = 0;
}

const PayloadMap& InstallAttributionController::AttributionData()
{
    // A reference into the Link, whose contents change when a new attribution arrives. Copy it to
    // keep one answer.
    return Global<Link>().AttributionData;
}

std::string InstallAttributionController::GetCampaignCategory()
{
    // Lower case makes the search ignore case, so "Spring_ADMON_2" counts as "AdMon". Before any
    // attribution the campaign is empty and the answer is "NotAdMon".
    const std::string campaign = StringUtility::ToLower(AttributionData().GetOrDefault<std::string>("campaign"));
    return campaign.find("admon") != std::string::npos ? "AdMon" : "NotAdMon";
}

std::string InstallAttributionController::GetNetworkRaw()
{
    // Unlike the campaign above, the network keeps its case.
    return AttributionData().GetOrDefault<std::string>("network");
}

void InstallAttributionController::TrackPurchase(double grossPrice, double netPrice, const std::string& currencyCode,
                                                 const std::string& transactionId, const std::string& productId)
{
    // The revenue is the net price and the price is the gross one, so the two must not be swapped.
    SendEvent("af_purchase", {{"af_currency", currencyCode},
                              {"af_revenue", ToText(netPrice, "N5")},
                              {"af_order_id", transactionId},
                              {"af_content_id", productId},
                              {"af_price", ToText(grossPrice, "N2")}});
}

void InstallAttributionController::TrackFirstPurchase(const std::string& productId)
{
    SendEvent("af_first_purchase", {{"af_content_id", productId}});
}

void InstallAttributionController::TrackLevelUp(int currentLevel)
{
    SendEvent("af_level_completed", {{"af_level", ToText(currentLevel)}});
}

void InstallAttributionController::TrackGameStart()
{
    SendEvent("af_game_start");
}

void InstallAttributionController::TrackVideoWatched()
{
    SendEvent("af_rv_watched");
}

void InstallAttributionController::TrackCurrencySpent(int amount, const std::string& type)
{
    // Here "af_level" carries the amount, as in TrackNotEnoughResources; in TrackLevelUp the same
    // key carries the player's level.
    SendEvent("af_currency_spent", {{"af_level", ToText(amount)}, {"af_description", type}});
}

void InstallAttributionController::TrackNotEnoughResources(int amount, const std::string& type)
{
    SendEvent("af_not_enough_resources", {{"af_level", ToText(amount)}, {"af_description", type}});
}

void InstallAttributionController::TrackInAppMenuOpened(const std::string& type)
{
    SendEvent("af_in_app_menu_opened", {{"af_description", type}});
}

} // namespace Quorvel::Game
