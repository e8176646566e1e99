#pragma once

#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

/// A chapter of the career.
class ThemeSetProfile : public BaseProfile
{
public:
    std::string Description;
    int CoverId = 0;
    RequirementsCollection Requirements;
    /// Paid once, when the last theme is finished.
    ResourceCollection Reward;
    /// In career order.
    std::vector<int> Themes;

    std::string CoverAddress() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    /// False when the reward is missing.
    static bool ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
