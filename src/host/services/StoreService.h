#pragma once

#include "host/base/Handle.h"
#include "host/services/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Host {

/// A product that the game sells through the platform's store.
struct InAppObject
{
    enum class Kind
    {
        Consumable
    };

    /// The id by which the game asks for it.
    std::string GeneralStoreID;
    /// Its ids in the two phone stores.
    std::string OtherStoreID;
    std::string StoreID;
    Kind ProductType = Kind::Consumable;
};

/// What a product costs where the player lives.
struct ProductData
{
    std::string PriceText;
    std::string CurrencyCode;
    /// A decimal in the store, of which the game reads fifteen significant digits.
    double LocalPrice = 0;
};

/// The store's own number for a purchase that is paid for and not yet finished.
using PurchaseHandle = int;

/// Whoever hears from the store.
class IStoreListener
{
public:
    virtual void PurchasingInitialized() = 0;
    /// True finishes the transaction. After false the store holds it until it is handed back.
    virtual bool ProcessPurchase(const std::string& productId, const std::string& transactionId,
                                 PurchaseHandle product) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason,
                                  bool transactionFinished) = 0;

protected:
    ~IStoreListener() = default;
};

/// Sells products for money. The desktop has only a test sheet, which charges nothing; see StandIn.h.
class IStoreService
{
public:
    static std::unique_ptr<IStoreService> CreateForDesktop();
    virtual ~IStoreService() = default;

    /// May be repeated with a new list. The listener must be an Object; once it has gone it hears nothing more.
    virtual void Initialize(std::vector<InAppObject> products, IStoreListener& listener) = 0;
    /// Answered by exactly one report, and never inside the call.
    virtual void Buy(const std::string& productId) = 0;
    /// Nothing for a product that the store cannot price.
    virtual std::optional<ProductData> GetProductData(const std::string& productId) const = 0;
    /// Delivers a held purchase again. Does nothing for one that is finished.
    virtual void HandBack(PurchaseHandle product) = 0;
};

} // namespace Quorvel::Host
