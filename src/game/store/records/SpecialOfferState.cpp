#include "game/store/records/SpecialOfferState.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void SpecialOfferState::Encode(IEncoder& coder) const
{
    coder.Add("activeOffers", ActiveOffers);
    coder.Add("boughtOffers", BoughtOffers);
    coder.Add("expiredOffers", ExpiredOffers);
    coder.Add("genericOffersBought", GenericOffersBought);
}

bool SpecialOfferState::Decode(IDecoder& coder)
{
    coder.Get("activeOffers", ActiveOffers);
    coder.Get("boughtOffers", BoughtOffers);
    coder.Get("expiredOffers", ExpiredOffers);
    coder.Get("genericOffersBought", GenericOffersBought);
    return true;
}

} // namespace Quorvel::Game
