#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Enum.h"

namespace Quorvel::Game {

enum class RatePopupTriggerType
{
    Invalid = -1,
    DuelsWon,
    MiniVoteResults,
    LevelUp
};
QUORVEL_ENUM(RatePopupTriggerType, Invalid, DuelsWon, MiniVoteResults, LevelUp)

/// A count at which the player is asked to rate the game.
class RatePopupTrigger : public IMultiSerializable
{
public:
    RatePopupTriggerType Type = RatePopupTriggerType::Invalid;
    int Amount = 0;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
