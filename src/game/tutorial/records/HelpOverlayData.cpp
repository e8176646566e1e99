/*
 * Reads and writes the help texts through one field list per class. Encode passes a FieldWriter
 * and Decode a FieldReader to the same ListFields, so the two directions cannot drift apart. The
 * quoted names are part of the stored format, and renaming one cuts it off from existing data.
 */
#include "game/tutorial/records/HelpOverlayData.h"

#include "core/codec/Codec.h"

namespace Quorvel::Game {

void HelpOverlayContent::ListFields(auto&& fields, auto& self)
{
    fields.IfSet("icon", self.IconAddress);
    fields.IfSet("bigIcon", self.BigIconAddress);
    fields.IfSet("bigIconRight", self.IsBigIconRight);
    fields.IfSet("header", self.Header);
    fields.IfSet("innerHeader", self.InnerHeader);
    fields("text", self.Text);
}

void HelpOverlayContent::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool HelpOverlayContent::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    // The result does not depend on which fields were found.
    return true;
}

void HelpOverlayData::ListFields(auto&& fields, auto& self)
{
    fields("title", self.Title);
    fields("items", self.Items);
    fields.IfSet("icon", self.MainGraphicAddress);
}

void HelpOverlayData::Encode(IEncoder& coder) const
{
    ListFields(FieldWriter(coder), *this);
}

bool HelpOverlayData::Decode(IDecoder& coder)
{
    ListFields(FieldReader(coder), *this);
    return true;
}

} // namespace Quorvel::Game
