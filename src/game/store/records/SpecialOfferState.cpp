/*
 * Saves and loads the special offers' maps through one list of fields, which takes either a writer
 * or a reader, so both directions use the same keys.
 */
#include "game/store/records/SpecialOfferState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void SpecialOfferState::ListFields(auto&& fields, auto& self)
{
    fields("activeOffers", self.ActiveOffers);
    fields("boughtOffers", self.BoughtOffers);
    fields("expiredOffers", self.ExpiredOffers);
    fields("genericOffersBought", self.GenericOffersBought);
}

void SpecialOfferState::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool SpecialOfferState::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
