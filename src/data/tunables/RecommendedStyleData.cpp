#include "data/tunables/RecommendedStyleData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void RecommendedStyleData::Encode(IEncoder& coder) const
{
    coder.Add("interval", Interval.Serialize());
    coder.Add("style", Style);
}

bool RecommendedStyleData::Decode(IDecoder& coder)
{
    // As a list, because reading a pair throws when a text is missing.
    const auto dates = coder.GetOr<std::vector<std::string>>("interval");
    if (dates.size() < 2 || !RecurringDateInterval::Parse({dates[0], dates[1]}, Interval))
        Interval = RecurringDateInterval::Empty;
    coder.Get("style", Style);
    return true;
}

} // namespace Quorvel::Game
