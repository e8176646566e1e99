#pragma once

#include "host/base/Geometry.h"
#include "host/draw/Bitmap.h"
#include "host/draw/SvgRoot.h"

#include <optional>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace Quorvel::Host {

/// Where the photograph's base64 text lies within the SVG's text.
struct PhotographText
{
    std::size_t Offset = 0;
    std::size_t Length = 0;
};

/// Whether an svg element with an attribute of that name may still be a photograph's.
bool PhotographMayHave(std::string_view rootAttribute);

/// The photograph, if the parsed SVG `root` of that text and size holds one image element and nothing else, laid at
/// the art's own size from its corner.
std::optional<PhotographText> FindPhotograph(const pugi::xml_node& root, std::string_view svg, Vec2 size);
/// The same from the root's attributes and its only child, with their values as a parser gives them.
std::optional<PhotographText> FindPhotograph(const SvgAttributes& root, const SvgElement* onlyChild,
                                             std::string_view svg, Vec2 size);

/// librsvg shrinks a photograph through Cairo's general filter, which weighs each stored pixel by the share of it that
/// a target pixel covers, and that filter alone took more than half of a cover's time. This gives the same pixels, to
/// within a level a channel, one axis at a time. `toTarget` goes from the art's units to the target's pixels, which
/// must be transparent. False, with nothing drawn, where Cairo would filter otherwise: a map that turns or mirrors, or
/// that shrinks by less than 3/4 or more than 16 times, or a photograph not stored at the art's size.
bool DrawPhotograph(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget);
/// How many forms of the shrink this processor can run, the narrowest first: each must give the pixels of the
/// others, and DrawPhotograph takes the widest.
int PhotographForms();
/// DrawPhotograph in one of those forms.
bool DrawPhotograph(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget, int form);

/// The same for a draft, shown only until the photograph itself is drawn, so never in a finished picture: libjpeg
/// decodes it at a half, a quarter or an eighth of its size, the least that still holds a pixel for each target pixel
/// along both axes, which spares most of the decoding, and it is shrunk from there. So its colours are near those of
/// DrawPhotograph, not the same; its edges are. Any upright shrink, of any size.
bool DrawPhotographDraft(std::string_view base64, Vec2 size, Bitmap& target, const Affine& toTarget);

} // namespace Quorvel::Host
