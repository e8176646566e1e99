#include "game/home/records/StatusProfile.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void StatusLevelData::Encode(IEncoder& coder) const
{
    coder.Add("rewards", Rewards);
    coder.Add("name", Name);
    coder.Add("requirements", Requirements);
    coder.Add("popupLook", PopupLook);
}

bool StatusLevelData::Decode(IDecoder& coder)
{
    coder.Get("rewards", Rewards);
    coder.Get("name", Name);
    coder.Get("requirements", Requirements);
    coder.Get("popupLook", PopupLook, std::make_shared<PlayerLook>());
    return true;
}

void StatusProfile::Encode(IEncoder& coder) const
{
    BaseProfile::Encode(coder);
    coder.Add("levels", Levels);
}

bool StatusProfile::Decode(IDecoder& coder)
{
    coder.Get("levels", Levels);
    return BaseProfile::Decode(coder);
}

} // namespace Quorvel::Game
