#include "host/services/StoreService.h"

#include "host/base/Random.h"
#include "host/device/Preferences.h"
#include "host/motion/Tween.h"
#include "host/scene/Node.h"
#include "host/services/StandIn.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Quorvel::Host {

namespace {

/// The product whose sheet is open.
constexpr const char* UnansweredKey = "UnansweredTestPurchase";

/// A sheet with Buy and Cancel, for one purchase at a time.
class DesktopStore final : public Object, public IStoreService
{
public:
    void Initialize(std::vector<InAppObject> products, IStoreListener& listener) override
    {
        _products = std::move(products);
        _listener = &listener;
        listener.PurchasingInitialized();
        // The last run ended under the sheet, and the game is still owed its report.
        if (const std::string productId = Preferences::GetString(UnansweredKey); !_sheet && !productId.empty()) {
            Preferences::Delete(UnansweredKey);
            Fail(productId, "UserCancelled");
        }
    }

    void Buy(const std::string& productId) override
    {
        if (const char* reason = FindObstacle(productId)) {
            Sequence().AppendCallback({this, [this, productId, reason] { Fail(productId, reason); }});
            return;
        }
        Preferences::SetString(UnansweredKey, productId);
        _sheet = &StandIn::Show("Host.TestPurchase");
        _sheet->Find("Product")->GetComponent<Label>()->SetLiteralText(productId);
        OnAnswer("ConfirmPurchase", {this, [this, productId] { Complete(productId); }});
        OnAnswer("CancelPurchase", {this, [this, productId] { Fail(productId, "UserCancelled"); }});
    }

    std::optional<ProductData> GetProductData(const std::string&) const override { return std::nullopt; }

    void HandBack(PurchaseHandle product) override
    {
        // Out of the map while it is being delivered, so that the listener cannot ask for it twice.
        auto held = _unfinished.extract(product);
        if (!held)
            return;
        const Transaction& transaction = held.mapped();
        if (!_listener || !_listener->ProcessPurchase(transaction.ProductId, transaction.Id, product))
            _unfinished.insert(std::move(held));
    }

private:
    struct Transaction
    {
        std::string ProductId;
        std::string Id;
    };

    const char* FindObstacle(const std::string& productId) const
    {
        if (!StandIn::IsAllowed())
            return "PurchasingUnavailable";
        if (std::ranges::count(_products, productId, &InAppObject::GeneralStoreID) == 0)
            return "ProductUnavailable";
        return _sheet ? "ExistingPurchasePending" : nullptr;
    }

    /// The sheet is gone before the answer is reported, so there is no second one.
    void OnAnswer(std::string_view button, const Action<>& report)
    {
        const auto answer = [this, report] {
            _sheet->DestroyImmediate();
            Preferences::Delete(UnansweredKey);
            report();
        };
        _sheet->Find(button)->GetComponent<Button>()->OnClick += {_sheet.Get(), answer};
    }

    void Complete(const std::string& productId)
    {
        _unfinished[++_lastHandle] = {productId, fmt::format("test-{:016x}", Random::UniqueBits())};
        HandBack(_lastHandle);
    }

    void Fail(const std::string& productId, const std::string& reason) const
    {
        if (_listener)
            _listener->OnPurchaseFailed(productId, reason, true);
    }

    std::vector<InAppObject> _products;
    Handle<IStoreListener> _listener;
    Handle<Node> _sheet;
    std::map<PurchaseHandle, Transaction> _unfinished;
    PurchaseHandle _lastHandle = 0;
};

} // namespace

std::unique_ptr<IStoreService> IStoreService::CreateForDesktop()
{
    return std::make_unique<DesktopStore>();
}

} // namespace Quorvel::Host
