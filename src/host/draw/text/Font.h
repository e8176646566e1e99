#pragma once

#include "host/assets/Asset.h"
#include "host/draw/text/TextLayout.h"

namespace Quorvel::Host {

/// An installed font, for the letters that the game's own fonts lack. Its file, *.font, holds the family's name.
class Font final : public Asset
{
public:
    explicit Font(std::string_view family);

    /// Texts in that face that are laid out from now on try it ahead of the system's choice. Once is enough.
    static void AddFallback(FontFace face, const Font& fallback);
    /// The families that a face tries, in order and with commas between.
    static std::string FamiliesOf(FontFace face);

private:
    std::string _family;
};

} // namespace Quorvel::Host
