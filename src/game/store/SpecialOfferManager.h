#pragma once

#include "app/IGameSystem.h"
#include "host/base/Object.h"
#include "host/base/Routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel::Game {

class GameSystemProvider;
class InAppProfile;
class SpecialOfferProfile;
class SpecialOfferState;

/// Starts every offer whose conditions hold, and ends it when it is bought or its time is up. Saved ids that the
/// content no longer has are passed over.
class SpecialOfferManager final : public Object, public IGameSystem
{
public:
    using Offer = std::shared_ptr<SpecialOfferProfile>;

    explicit SpecialOfferManager(GameSystemProvider& systems) : _systems(systems) {}

    void Begin() override;
    void End() override;
    void Pause() override { _isValid = false; }
    void Resume() override { _isValid = true; }
    bool IsValid() const override { return _isValid; }

    void CheckForNewSpecialOffers();
    void StartOffer(const Offer& offer);
    void ExpireOffer(const Offer& offer);
    /// Ends the offers that sell the product, and pays a parked seasonal reward. False when it ended none.
    bool TryConsumeOffer(const std::string& productId);
    /// For the developer console: forgets which offers have run.
    void ClearOffers();

    /// Null for an unknown id.
    Offer GetSpecialOffer(int id) const;
    /// Null, and logged, when the content lacks it.
    std::shared_ptr<InAppProfile> GetPackage(const SpecialOfferProfile& offer) const;
    /// In the order in which the store lists them.
    std::vector<Offer> GetActiveOffers() const;
    bool AreOffersAvailable() const { return !ActiveOffers().empty(); }
    bool IsActive(const SpecialOfferProfile& offer) const;
    bool ShouldShowNewIndicator() const;

    /// 0 for an offer that has no end or is not active.
    double GetOfferEndTime(const SpecialOfferProfile& offer) const;
    std::optional<double> TryGetRemainingTime(const SpecialOfferProfile& offer) const;
    bool HasActiveOfferExpired(const SpecialOfferProfile& offer) const;

    /// These two mean "ever": the offer may be running again.
    bool HasOfferBeenBought(int id) const;
    bool HasOfferExpired(int id) const;
    bool HasGenericOfferBeenBoughtInActiveInterval(int id) const;

    bool ShouldShowSeasonalPopup(int id) const;
    void ShowUncollectedSeasonalPopupOncePerDay();

private:
    SpecialOfferState& State() const;
    /// A copy, in the save's order, which stays good while offers start and end.
    std::vector<Offer> ActiveOffers() const;
    std::vector<Offer> ActiveOffersSelling(const std::string& productId) const;

    void OnLoadingScreenFaded();
    template <class Event>
    void OnBought(const Event& event);
    template <class Event>
    void RecheckOnEvent(const Event&)
    {
        CheckForNewSpecialOffers();
    }
    void ConsumeOffer(const std::string& productId, const Offer& offer);
    void PurgeExpiredOffers();
    void ScheduleExpiry(const Offer& offer);
    void StopWatching(int offerId);
    void StopWatchingAll();
    void ScheduleSeasonals();
    void OpenPopup(const Offer& offer);

    GameSystemProvider& _systems;
    /// By offer id.
    std::map<int, RoutineHandle> _expiryWatches;
    bool _isValid = false;
    bool _isRunning = false;
};

} // namespace Quorvel::Game
