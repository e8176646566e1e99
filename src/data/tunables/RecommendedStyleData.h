#pragma once

#include "core/codec/Encodable.h"
#include "data/RecurringDateInterval.h"

namespace Quorvel::Game {

/// The style that is in fashion for one part of the year.
struct RecommendedStyleData : IMultiSerializable
{
    RecurringDateInterval Interval;
    std::string Style;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
