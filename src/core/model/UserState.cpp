#include "core/model/UserState.h"

#include "core/codec/Codec.h"
#include "core/time/GameTime.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"

namespace Quorvel::Core {

namespace {

constexpr float ShareAfterStoreFee = 0.7f;

} // namespace

void Purchase::Encode(IEncoder& coder) const
{
    coder.Add("productId", ProductId);
    coder.Add("timestamp", Timestamp);
    coder.Add("price", Price);
}

bool Purchase::Decode(IDecoder& coder)
{
    coder.Get("productId", ProductId);
    coder.Get("timestamp", Timestamp);
    coder.Get("price", Price);
    return true;
}

void UserState::Describe(Type<UserState>& type)
{
    type.Base<ModelBase>();
}

void UserState::GameStarted(std::int64_t time)
{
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
    if (_totalPurchases >= 50)
        return UserCategory::Whale;
    if (_totalPurchases >= 30)
        return UserCategory::Dolphin;
    if (_totalPurchases >= 10)
        return UserCategory::Spender;
    return _totalPurchases > 1 ? UserCategory::Mingler : UserCategory::Zombie;
}

float UserState::GetTotalPurchases(bool asLtv) const
{
    if (!asLtv)
        return _totalPurchases;
    const double net = _totalPurchases * ShareAfterStoreFee;
    return static_cast<float>(RoundHalfEven(net * 1000) / 1000);
}

void UserState::Encode(IEncoder& coder) const
{
    coder.Add("firstInstallTime", _firstInstallTime);
    coder.Add("firstGameStartTime", _firstGameStartTime);
    coder.Add("lastGameStartTime", _lastGameStartTime);
    coder.Add("lastGameEndTime", _lastGameEndTime);
    coder.Add("numOfSessions", _numOfSessions);
    coder.Add("totalNumOfSessions", _totalNumOfSessions);
    coder.Add("timeOffset", _timeOffset);
    coder.Add("installVersion", _installVersion);
    coder.Add("hasRated", _hasRated);
    coder.Add("total_purchases", _totalPurchases);
    coder.Add("allowedAttribution", _allowedAttribution);
    coder.Add("purchases", _purchases);
}

bool UserState::Decode(IDecoder& coder)
{
    coder.Get("firstInstallTime", _firstInstallTime);
    coder.Get("firstGameStartTime", _firstGameStartTime);
    coder.Get("lastGameStartTime", _lastGameStartTime);
    coder.Get("lastGameEndTime", _lastGameEndTime);
    coder.Get("numOfSessions", _numOfSessions);
    coder.Get("totalNumOfSessions", _totalNumOfSessions);
    coder.Get("timeOffset", _timeOffset);
    coder.Get("installVersion", _installVersion);
    coder.Get("hasRated", _hasRated);
    coder.Get("total_purchases", _totalPurchases);
    coder.Get("allowedAttribution", _allowedAttribution);
    coder.Get("purchases", _purchases);
    return true;
}

} // namespace Quorvel::Core
