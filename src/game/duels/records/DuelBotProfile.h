#pragma once

#include "data/player/PlayerLook.h"
#include "data/profiles/BaseProfile.h"

#include <vector>

namespace Quorvel::Game {

/// A stand-in for another player. It goes by the profile's name.
class DuelBotProfile : public BaseProfile
{
public:
    /// From 1 to 100, in votes. A duel scores the look alone.
    int Strength = 0;
    /// May be null.
    std::shared_ptr<PlayerLook> Look;
    /// The duel and voting challenges in which it may appear.
    std::vector<int> Challenges;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
