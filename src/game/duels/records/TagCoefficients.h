#pragma once

#include "core/codec/Encodable.h"

namespace Quorvel::Game {

class ClothesProfile;

/// What a matching tag is worth, by whether it is a main or a side tag of the challenge (the event) and of the item.
class TagCoefficients : public IDecodable
{
public:
    float EventMainItemMain = 0;
    float EventMainItemSide = 0;
    float EventSideItemMain = 0;
    float EventSideItemSide = 0;

    float GetTagCoefficient(std::string_view tagName, bool isMainTag, const ClothesProfile& item) const;

    bool Decode(IDecoder& coder) override;
};

} // namespace Quorvel::Game
