#pragma once

#include "core/codec/Encodable.h"
#include "core/containers/OrderedDictionary.h"

namespace Quorvel::Game {

/// The special offers' part of the save. Its maps are keyed by offer id.
class SpecialOfferState : public IMultiSerializable
{
public:
    /// When each ends; 0 for never.
    OrderedDictionary<int, double> ActiveOffers;
    /// Both count times.
    OrderedDictionary<int, int> BoughtOffers;
    OrderedDictionary<int, int> ExpiredOffers;
    /// When each was last bought.
    OrderedDictionary<int, double> GenericOffersBought;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
