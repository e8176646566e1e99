#pragma once

#include "data/profiles/BaseProfile.h"

#include <vector>

namespace Quorvel::Game {

/// What one duel costs and asks for. Each tag is a round.
class DuelChallengeProfile : public BaseProfile
{
public:
    int Stamina = 0;
    std::vector<std::string> PrimaryTags;
    std::vector<std::string> SecondaryTags;
    /// The slots that the outfit must fill.
    std::vector<std::string> BaseRequirements;
    std::string ClosetDescription;
    std::vector<int> RecommendedClothes;
    /// Until the subtheme is completed.
    bool OnlyBots = false;
    /// Each is the text of a ChallengeRequirement.
    std::vector<std::string> Requirements;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
