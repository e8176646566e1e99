#pragma once

#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"
#include "host/base/Geometry.h"

namespace Quorvel::Game {

/// One colour that hair can be dyed.
class HairColorProfile : public BaseProfile
{
public:
    /// Of its swatch in the closet.
    Color MenuColor{0, 0, 0, 0};
    /// The variant of the hair asset.
    int AssetIndex = 0;
    int MenuIndex = 0;
    RequirementsCollection Requirement;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
