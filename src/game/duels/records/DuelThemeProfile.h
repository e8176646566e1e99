#pragma once

#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

/// A run of subthemes that earns one star.
class DuelThemeProfile : public BaseProfile
{
public:
    std::string Description;
    /// In career order.
    std::vector<int> Subthemes;
    RequirementsCollection Requirements;
    /// Negative for none of its own.
    int BackgroundId = -1;
    bool DarkBackground = false;
    int CoverId = 0;

    std::string CoverAddress() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
