#pragma once

#include "data/RecurringDateInterval.h"
#include "data/player/PlayerLook.h"
#include "data/player/ResourceCollection.h"
#include "host/base/Geometry.h"

#include <memory>

namespace Quorvel::Game {

/// When a seasonal offer runs, and how it is presented.
class SeasonalOfferData : public IMultiSerializable
{
public:
    static constexpr Color DefaultLabelColor1{1, 1, 1, 1};
    static constexpr Color DefaultLabelColor2{0.73f, 0.73f, 0.73f, 1};

    /// A window that opens once, besides the seasons. 0 for none.
    std::int64_t ThrowbackStartDate = 0;
    std::int64_t ThrowbackEndDate = 0;
    /// Both are text keys.
    std::string StartNotification;
    std::string EndNotification;
    /// Without "Backgrounds." in front.
    std::string BackgroundAddress;
    /// Never null.
    std::shared_ptr<PlayerLook> CharacterLook = std::make_shared<PlayerLook>();
    Color LabelColor1 = DefaultLabelColor1;
    Color LabelColor2 = DefaultLabelColor2;
    float CrossedPrice = 0;
    /// The two packages that a generic offer shows as paid for and as free.
    int BaseInAppId = 0;
    int FreeInAppId = 0;
    /// On top of the package's.
    ResourceCollection Reward;
    /// By start.
    std::vector<RecurringDateInterval> ActiveIntervals;

    /// The first season that holds the time, that starts at or after it, or that ended before it; else null.
    const RecurringDateInterval* FindActiveInterval(double time) const;
    const RecurringDateInterval* TryGetClosestFutureInterval(double time) const;
    const RecurringDateInterval* TryGetClosestPastInterval(double time) const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// The dates and intervals around them are written as text, by hand.
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
