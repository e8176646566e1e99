#include "game/tutorial/records/HelpOverlayData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void HelpOverlayContent::Encode(IEncoder& coder) const
{
    coder.AddIfSet("icon", IconAddress);
    coder.AddIfSet("bigIcon", BigIconAddress);
    coder.AddIfSet("bigIconRight", IsBigIconRight);
    coder.AddIfSet("header", Header);
    coder.AddIfSet("innerHeader", InnerHeader);
    coder.Add("text", Text);
}

bool HelpOverlayContent::Decode(IDecoder& coder)
{
    coder.Get("icon", IconAddress);
    coder.Get("bigIcon", BigIconAddress);
    coder.Get("bigIconRight", IsBigIconRight);
    coder.Get("header", Header);
    coder.Get("innerHeader", InnerHeader);
    coder.Get("text", Text);
    return true;
}

void HelpOverlayData::Encode(IEncoder& coder) const
{
    coder.Add("title", Title);
    coder.Add("items", Items);
    coder.AddIfSet("icon", MainGraphicAddress);
}

bool HelpOverlayData::Decode(IDecoder& coder)
{
    coder.Get("title", Title);
    coder.Get("items", Items);
    coder.Get("icon", MainGraphicAddress);
    return true;
}

} // namespace Quorvel::Game
