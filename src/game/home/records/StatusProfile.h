#pragma once

#include "data/player/PlayerLook.h"
#include "data/profiles/BaseProfile.h"
#include "data/progression/RequirementsCollection.h"

namespace Quorvel::Game {

/// One rung of a status ladder.
class StatusLevelData : public IMultiSerializable
{
public:
    ResourceCollection Rewards;
    std::string Name;
    RequirementsCollection Requirements;
    /// Never null.
    std::shared_ptr<PlayerLook> PopupLook = std::make_shared<PlayerLook>();

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// A ladder of titles that the player climbs.
class StatusProfile : public BaseProfile
{
public:
    /// The ladder that the screens show.
    static constexpr int INFLUENCER_STATUS = 255000;

    /// By level. The player starts on the first, whose requirements and rewards go unused.
    std::vector<StatusLevelData> Levels;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
