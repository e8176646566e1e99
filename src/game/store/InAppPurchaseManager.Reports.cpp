// Tells the screens and the server how a purchase has ended.

#include "game/store/InAppPurchaseManager.h"
#include "app/GameState.h"
#include "app/GameSystemProvider.h"
#include "core/codec/JSONEncoder.h"
#include "core/events/EventQueue.h"
#include "core/time/GameTime.h"
#include "data/analytics/AnalyticsUtility.h"
#include "data/player/PlayerState.h"
#include "game/home/daily/DailyRewardsController.h"
#include "game/store/records/InAppProfile.h"
#include "game/store/records/StoreRequests.h"
#include "host/base/Log.h"
#include "host/base/Numbers.h"

namespace Quorvel::Game {

namespace {

// Names the contest for which the closet was opened. Other phases give nullopt, so their
// "category" entry carries no name.
std::optional<std::string> LocationOf(MenuPhase phase)
{
    switch (phase) {
    case MenuPhase::ClosetToVoting:
        return "Voting Challenge";
    case MenuPhase::ClosetToMiniVoting:
        return "MiniVoting";
    case MenuPhase::ClosetToDuel:
        return "PVP";
    default:
        return std::nullopt;
    }
}

std::string ItemsOf(const ResourceCollection& reward, const GameSystemProvider& systems)
{
    return AnalyticsUtility::ParseClothesCategoriesToString(reward.Clothes.Items(), systems);
}

} // namespace

// A snapshot of where the player stood, what was bought and at what price. ReportSuccess and
// ReportFailure take it before they signal the screens, since a handler may close the menu from
// which the phase and position are read.
struct InAppPurchaseManager::PurchaseAnalyticsData
{
    std::string PurchaseType;
    MenuPhase Phase = MenuPhase::Unknown;
    AnalyticsUtility::ClosetPosition Position;
    /// Holds the currency's code.
    std::string CountryCode;
    // In the currency of CountryCode, whereas PriceInDollars is the package's price in dollars.
    double NetPrice = 0;
    double PriceInDollars = 0;
    std::optional<std::string> Name;
    ResourceCollection Reward;
    std::string Items;
    int Choice = 0;
    std::string Username1;
    std::string Type;
    int ItemId = 0;

    PayloadMap ToAnalyticsDict() const
    {
        PayloadMap data{{"category", LocationOf(Phase)}, {"purchaseType", PurchaseType}, {"phase", EnumName(Phase)}};
        // An id of zero or below counts as none and leaves its key out; a SetId of 12 is sent as
        // the text "12". The indexes below are sent even when they are zero.
        const auto addId = [&data](const char* key, int id) {
            if (id > 0)
                data[key] = std::to_string(id);
        };
        addId("setId", Position.SetId);
        addId("themeId", Position.ThemeId);
        addId("subthemeId", Position.SubthemeId);
        addId("challengeId", Position.ChallengeId);
        data.Merge({{"tags", Position.Tags},
                    {"setIndex", Position.SetIndex},
                    {"themeIndex", Position.ThemeIndex},
                    {"subthemeIndex", Position.SubthemeIndex},
                    {"name", Name},
                    {"reward", JSONEncoder::ToJsonString(Reward)},
                    {"items", Items},
                    {"choice", Choice},
                    {"type", Type},
                    {"localPrice", NetPrice},
                    {"localCurrency", CountryCode},
                    {"priceInDollars", PriceInDollars},
                    {"username1", Username1}});
        addId("itemId", ItemId);
        return data;
    }
};

InAppPurchaseManager::PurchaseAnalyticsData InAppPurchaseManager::GetPurchaseAnalytics(const std::string& productId,
                                                                                       const PriceData& price) const
{
    const ClosetContext context = ClosetContext::Current(_systems);
    PurchaseAnalyticsData data;
    data.Phase = context.Phase;
    data.Position = AnalyticsUtility::GetClosetPosition(context, _systems);
    data.PurchaseType = GetAnalyticsTypeForProductId(productId);
    data.CountryCode = price.CurrencyCode;
    data.NetPrice = price.NetPrice;
    data.PriceInDollars = price.GrossPrice;
    // This is the package's own reward; it can be empty, and ReportSuccess then looks for a parked
    // seasonal one.
    data.Reward = GetRewardForProductId(productId);
    data.Items = ItemsOf(data.Reward, _systems);
    if (const Package package = GetInAppProfileForProductId(productId))
        data.Name = package->Name;

    if (data.PurchaseType == "PremiumDailyOffer") {
        data.Choice = _systems.GetDailyRewardsController().CurrentDayIndex;
        data.Type = "HUD";
    } else if (data.PurchaseType == "GetLook" && _outfitPurchase) {
        // The look's challenge and set replace what the closet suggested. _outfitPurchase belongs
        // to the last purchase started, so the type is tested too, to keep it away from other
        // products.
        data.Choice = _outfitPurchase->PlayerPosition;
        data.Position.ChallengeId = _outfitPurchase->ChallengeId;
        data.Position.SetId = _outfitPurchase->SetId;
        data.Username1 = _outfitPurchase->Username;
        data.Type = _outfitPurchase->Origin;
        data.Items = ItemsOf(_outfitPurchase->Reward, _systems);
    }
    return data;
}

void InAppPurchaseManager::ReportSuccess(const std::string& productId, const std::string& transactionId,
                                         const PriceData& price)
{
    PurchaseAnalyticsData data = GetPurchaseAnalytics(productId, price);
    SeasonalOfferPurchase parked;
    // A seasonal offer's package can be empty because its reward was parked in the save. With an
    // empty package and a parked offer 7 worth 500 coins, the report shows 500 coins and an
    // "itemId" of "7". The entry is looked up here without being removed.
    if (data.Reward.IsEmpty() && _systems.GetGameState().Player().TryFindSeasonalOfferPurchase(productId, parked)) {
        data.Reward = parked.Reward;
        data.ItemId = parked.OfferId;
        data.Items = ItemsOf(parked.Reward, _systems);
    }

    // Reset before the signal, so that after it the flag tells whether a handler took up this
    // purchase and not an earlier one.
    _isCompletionShown = false;
    // Guarded: it has been paid, and a screen's fault must not make the store deliver it again.
    Guarded([&] { OnPurchaseCompleted(GetInAppProfileForProductId(productId)); });
    // A waiting screen presents the reward itself; without one, the HUD counters have to be
    // refreshed from here.
    if (!_isCompletionShown)
        RefreshCounters(GetRewardForProductId(productId));

    EventQueue::CallEvent(
        InappSuccessEvent(this, transactionId, productId, ToInt64(GameTime::Current()), data.ToAnalyticsDict()));
}

void InAppPurchaseManager::ReportFailure(const std::string& productId, const std::string& reason)
{
    // A failure arrives without a price, so it is looked up.
    const PurchaseAnalyticsData data = GetPurchaseAnalytics(productId, GetProductPriceData(productId));
    PurchaseFailed(GetInAppProfileForProductId(productId), reason);
    EventQueue::CallEvent(InappFailedEvent(this, productId, reason, data.ToAnalyticsDict()));
}

} // namespace Quorvel::Game
