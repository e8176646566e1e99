#pragma once

#include "host/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Host {

/// A text with its tags taken out:
///     <b> <i> <u> <color=#RRGGBB[AA]> <color=red> <size=40> <size=80%> <link="id"> <noparse>, each with a closing tag
///     <sprite name="cash" color=#RRGGBB[AA]> <br>
/// A tag that is unknown, malformed or closes nothing stays in the text. One left open runs to the end.
struct Markup
{
    enum class Kind
    {
        Bold,
        Italic,
        Underline,
        Color,
        Size,
        RelativeSize,
        Link,
        Sprite
    };

    struct Span
    {
        Kind Type = Kind::Bold;
        /// Bytes of Text.
        std::size_t Begin = 0;
        std::size_t End = 0;
        std::optional<Color> Tint;
        float Size = 0;
        /// A link's id or a sprite's name.
        std::string Name;
    };

    static Markup Parse(std::string_view source);
    /// Wraps outside text, such as a player's name, so that it shows exactly as it is.
    static std::string Escape(std::string_view text);

    /// A sprite takes the place of one character, U+FFFC.
    std::string Text;
    /// In the order they open.
    std::vector<Span> Spans;
};

} // namespace Quorvel::Host
