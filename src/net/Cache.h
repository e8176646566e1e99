/*
 * Keeps messages in one vector sorted by timestamp, so that the oldest are taken from the front.
 * Each add first searches the vector for the identifier, and packing and unpacking carry the
 * records over in the order they have.
 */
#pragma once

#include "net/MsgPackContext.h"

#include <algorithm>

namespace Quorvel::Game {

// ToRecord and FromRecord are not asked for here: a type needs them only where Serialize or
// Deserialize is used.
template <class T>
concept IMessageData = requires(const T& record)
{
    std::string_view(record.Identifier);
    double(record.Timestamp);
};

/// Records with distinct identifiers, oldest first. Equal timestamps keep their order of arrival.
template <IMessageData T>
class Cache
{
public:
    std::vector<T> Data;

    int Count() const { return static_cast<int>(Data.size()); }

    const T* FindMessageData(std::string_view identifier) const
    {
        auto found = std::ranges::find(Data, identifier, &T::Identifier);
        return found == Data.end() ? nullptr : &*found;
    }

    /// False when its identifier is here already.
    bool AddMessageData(const T& record)
    {
        if (FindMessageData(record.Identifier))
            return false;
        // Goes before the first strictly newer record: 20 added to 10, 20, 30 lands just before
        // 30.
        Data.insert(std::ranges::find_if(Data, [&](const T& other) { return other.Timestamp > record.Timestamp; }),
                    record);
        return true;
    }

    bool RemoveMessageData(std::string_view identifier)
    {
        return std::erase_if(Data, [&](const T& record) { return record.Identifier == identifier; }) > 0;
    }

    void Clear() { Data.clear(); }

    // A limit below zero gives an empty view, and one above the count gives all. The view holds
    // only until Data changes.
    std::span<const T> Oldest(int limit) const { return std::span(Data).first(std::clamp(limit, 0, Count())); }

    /// Moves the oldest records to the destination.
    void Flush(Cache& destination, int limit)
    {
        // A record that the destination already has is not added twice, but still leaves this
        // cache. The destination must be another cache, since adding here would upset the view.
        const auto moved = Oldest(limit);
        for (const T& record : moved)
            destination.AddMessageData(record);
        Data.erase(Data.begin(), Data.begin() + moved.size());
    }

    PayloadBytes Serialize() const
    {
        PayloadList records;
        for (const T& record : Data)
            records.push_back(record.ToRecord());
        return MsgPackContext::Pack(std::move(records));
    }

    /// Throws PayloadError, and is then empty, when any record is unreadable.
    void Deserialize(std::span<const std::uint8_t> bytes)
    {
        Clear();
        const PayloadValue stored = MsgPackContext::UnpackStored(bytes);
        // Built aside, so that a bad record halfway leaves Data empty and not half filled.
        std::vector<T> records;
        for (const PayloadValue& record : stored.As<PayloadList>())
            records.push_back(T::FromRecord(record.As<PayloadMap>()));
        Data = std::move(records);
    }
};

} // namespace Quorvel::Game
