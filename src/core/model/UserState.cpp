/*
 * Keeps the player's sessions and spending, and derives days played, a spending category and a net
 * total from them. Each record names its fields once, in ListFields, which Encode runs with a
 * writer and Decode with a reader, so a field added there is both saved and loaded.
 */
#include "core/model/UserState.h"

#include "core/codec/Codec.h"
#include "core/time/GameTime.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"

namespace Quorvel::Core {

namespace {

constexpr float ShareAfterStoreFee = 0.7f;

} // namespace

// A template over self because it is const when encoding and must be writable when decoding.
void Purchase::ListFields(auto&& fields, auto& self)
{
    fields("productId", self.ProductId);
    fields("timestamp", self.Timestamp);
    fields("price", self.Price);
}

void Purchase::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool Purchase::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

void UserState::Describe(Type<UserState>& type)
{
    type.Base<ModelBase>();
}

void UserState::GameStarted(std::int64_t time)
{
    // Zero means that no start was recorded yet, so only the first start sets this and later ones
    // leave it alone.
    if (_firstGameStartTime == 0)
        _firstGameStartTime = time;
    _lastGameStartTime = time;
    _numOfSessions = SaturatingAdd(_numOfSessions, 1);
    _totalNumOfSessions = SaturatingAdd(_totalNumOfSessions, 1);
}

void UserState::AddTimeOffset(int seconds)
{
    _timeOffset = SaturatingAdd(_timeOffset, seconds);
}

int UserState::DaysPlaying() const
{
    // Counts elapsed time, not dates: a first start at 23:00 UTC seen at 01:00 gives 0 here but 1
    // in CalendarDaysPlaying.
    return ToInt((GameTime::Current() - static_cast<double>(_firstGameStartTime)) / GameTime::DAY);
}

int UserState::CalendarDaysPlaying() const
{
    if (_firstGameStartTime == 0)
        return 0;
    // Both times are taken in single precision, which today is good to about two minutes: near midnight a start or
    // a look may count on the other side of it.
    const auto dayOf = [](float time) { return FloorToInt(time / static_cast<float>(GameTime::DAY)); };
    return dayOf(static_cast<float>(GameTime::Current())) - dayOf(static_cast<float>(_firstGameStartTime));
}

UserCategory UserState::GetUserCategory() const
{
    // Tested from the top down, so each bound belongs to the higher category: 30 is a Dolphin,
    // 29.99 a Spender.
    if (_totalPurchases >= 50)
        return UserCategory::Whale;
    if (_totalPurchases >= 30)
        return UserCategory::Dolphin;
    if (_totalPurchases >= 10)
        return UserCategory::Spender;
    // Strictly more than 1, so a total of exactly 1 still counts as Zombie.
    return _totalPurchases > 1 ? UserCategory::Mingler : UserCategory::Zombie;
}

float UserState::GetTotalPurchases(bool asLtv) const
{
    if (!asLtv)
        return _totalPurchases;
    const double net = _totalPurchases * ShareAfterStoreFee;
    // Rounds to three decimals: a total of 4.999 leaves 3.4993, which becomes 3.499.
    return static_cast<float>(RoundHalfEven(net * 1000) / 1000);
}

void UserState::ListFields(auto&& fields, auto& self)
{
    // These keys are the save's format. Renaming one, even the differently styled total_purchases,
    // would leave the value in existing saves unread.
    fields("firstInstallTime", self._firstInstallTime);
    fields("firstGameStartTime", self._firstGameStartTime);
    fields("lastGameStartTime", self._lastGameStartTime);
    fields("lastGameEndTime", self._lastGameEndTime);
    fields("numOfSessions", self._numOfSessions);
    fields("totalNumOfSessions", self._totalNumOfSessions);
    fields("timeOffset", self._timeOffset);
    fields("installVersion", self._installVersion);
    fields("hasRated", self._hasRated);
    fields("total_purchases", self._totalPurchases);
    fields("allowedAttribution", self._allowedAttribution);
    fields("purchases", self._purchases);
}

void UserState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool UserState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    // Does not depend on which fields the reader found.
    return true;
}

} // namespace Quorvel::Core
