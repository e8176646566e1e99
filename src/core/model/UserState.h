#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"
#include "core/model/ModelBase.h"
#include "host/base/Enum.h"

#include <cstdint>

namespace Quorvel::Core {

/// How much a player has spent, from nothing to most.
enum class UserCategory
{
    Zombie,
    Mingler,
    Spender,
    Dolphin,
    Whale
};
QUORVEL_ENUM(UserCategory, Zombie, Mingler, Spender, Dolphin, Whale)

/// A store purchase that the server has recorded in the save.
struct Purchase : IMultiSerializable
{
    std::string ProductId;
    int Timestamp = 0;
    int Price = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// The player's sessions and spending, kept in the save. Times are Unix seconds. It announces no changes.
class UserState : public ModelBase, public IMultiSerializable
{
public:
    static void Describe(Type<UserState>& type);

    const OrderedDictionary<std::string, Purchase>& Purchases() const { return _purchases; }
    std::int64_t FirstInstallTime() const { return _firstInstallTime; }
    std::int64_t FirstGameStartTime() const { return _firstGameStartTime; }
    std::int64_t LastGameStartTime() const { return _lastGameStartTime; }
    std::int64_t LastGameEndTime() const { return _lastGameEndTime; }
    int NumOfSessions() const { return _numOfSessions; }
    int TotalNumOfSessions() const { return _totalNumOfSessions; }
    int TimeOffset() const { return _timeOffset; }
    const std::string& InstallVersion() const { return _installVersion; }

    bool HasRated() const { return _hasRated; }
    void SetHasRated(bool hasRated) { _hasRated = hasRated; }
    /// Negative while undecided.
    int AllowedAttribution() const { return _allowedAttribution; }
    void SetAllowedAttribution(int allowed) { _allowedAttribution = allowed; }

    void GameStarted(std::int64_t time);
    void GameEnded(std::int64_t time) { _lastGameEndTime = time; }
    void AddTimeOffset(int seconds);

    /// Whole spans of 24 hours since the first start.
    int DaysPlaying() const;
    /// UTC midnights since the first start, with both times rounded to single precision.
    int CalendarDaysPlaying() const;

    UserCategory GetUserCategory() const;
    /// As lifetime value it is what is left after the store's share.
    float GetTotalPurchases(bool asLtv = false) const;
    void IncreaseTotalPurchases(float amount) { _totalPurchases += amount; }

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);

    std::int64_t _firstInstallTime = 0;
    std::int64_t _firstGameStartTime = 0;
    std::int64_t _lastGameStartTime = 0;
    std::int64_t _lastGameEndTime = 0;
    int _numOfSessions = 0;
    int _totalNumOfSessions = 0;
    int _timeOffset = 0;
    std::string _installVersion;
    bool _hasRated = false;
    float _totalPurchases = 0;
    int _allowedAttribution = 0;
    OrderedDictionary<std::string, Purchase> _purchases;
};

} // namespace Quorvel::Core
