/*
 * Keeps a shared table from each face to its ordered family names. An installed font adds its
 * family there, and text layout reads the list back joined by commas.
 */
#include "host/draw/text/Font.h"

#include "host/base/Global.h"

#include <fmt/format.h>

#include <map>

namespace Quorvel::Host {

namespace {

struct Faces
{
    /// Each list ends in the generic family that lets the system choose.
    std::map<FontFace, std::vector<std::string>> Families{
        {FontFace::Body, {"Manrope", "sans-serif"}},
        {FontFace::Heading, {"EB Garamond 12", "EB Garamond", "serif"}},
        {FontFace::Mono, {"monospace"}},
    };
};

} // namespace

Font::Font(std::string_view family) : _family(family.substr(0, family.find_first_of("\r\n"))) {}

void Font::AddFallback(FontFace face, const Font& fallback)
{
    std::vector<std::string>& families = Global<Faces>().Families.at(face);
    if (std::ranges::find(families, fallback._family) == families.end()) {
        // Goes in just before the generic family, so Body becomes Manrope, the new family,
        // sans-serif, and earlier fallbacks stay ahead of later ones.
        families.insert(families.end() - 1, fallback._family);
        TextLayout::ForgetMeasures();
    }
}

std::string Font::FamiliesOf(FontFace face)
{
    return fmt::format("{}", fmt::join(Global<Faces>().Families.at(face), ","));
}

} // namespace Quorvel::Host
