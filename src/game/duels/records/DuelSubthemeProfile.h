#pragma once

#include "data/profiles/BaseProfile.h"

#include <vector>

namespace Quorvel::Game {

/// One card of a theme: its duels, then its mini vote if it has one.
class DuelSubthemeProfile : public BaseProfile
{
public:
    std::string Description;
    /// In playing order.
    std::vector<int> Challenges;
    /// 0 for no mini vote.
    int VotingChallengeId = 0;
    /// The clothes that can be won here.
    std::vector<int> Collection;
    int CoverId = 0;
    /// Negative for the theme's.
    int BackgroundId = -1;
    bool DarkBackground = false;

    bool IsMinivoteSubtheme() const { return Challenges.empty() && VotingChallengeId > 0; }
    std::string CoverAddress() const;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
