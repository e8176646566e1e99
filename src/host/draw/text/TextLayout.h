#pragma once

#include "host/base/Enum.h"
#include "host/draw/Bitmap.h"
#include "host/draw/text/Markup.h"

namespace Quorvel::Host {

enum class FontFace
{
    Body,
    Heading,
    Mono
};
QUORVEL_ENUM(FontFace, Body, Heading, Mono)

enum class TextAlign
{
    Left,
    Center,
    Right
};
QUORVEL_ENUM(TextAlign, Left, Center, Right)

struct TextStyle
{
    FontFace Font = FontFace::Body;
    float Size = 36;
    /// 400 is regular, 700 bold.
    int Weight = 500;
    bool Italic = false;
    bool Uppercase = false;
    /// Added between letters, as a fraction of the size.
    float LetterSpacing = 0;
    /// A multiple of the font's own line height.
    float LineSpacing = 1;
    TextAlign Align = TextAlign::Center;
    bool Wrap = true;
    /// Without it, tags show as they are.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text shaped and broken into lines. It measures the same at every resolution. Points count from the top left of the
/// box it was arranged in, y down; indices are bytes of PlainText.
class TextLayout
{
public:
    static constexpr float Unlimited = -1;

    struct Options
    {
        /// The box's width, to wrap and align in.
        float Width = Unlimited;
        /// Scales every size in the text.
        float FontScale = 1;
        /// With a height, what does not fit the box ends in an ellipsis.
        float CutAtHeight = Unlimited;

        bool operator==(const Options&) const = default;
    };

    /// A raster, and the part of the box that it covers.
    struct Rendering
    {
        std::shared_ptr<const Raster> Pixels;
        Rect Frame;
    };

    /// A sprite tag shows the asset "Icons.Inline." + its name.
    TextLayout(std::string_view text, const TextStyle& style);
    /// What texts measured, and what they painted, is kept for the next to shape alike; a change of fonts makes it
    /// wrong.
    static void ForgetMeasures();
    /// Opening a font takes long: a label about to be measured has it opened now by a worker, with its text as the
    /// sample, unless a text has been shaped in that font already. A label that shrinks to fit gives its box and the
    /// smallest scale allowed, and the sizes that fitting it there tries are opened as well.
    static void OpenFontAhead(std::string_view text, const TextStyle& style, Vec2 box = {0, 0}, float smallest = 1);
    ~TextLayout();

    const std::string& PlainText() const;

    void Arrange(const Options& options);
    /// The largest font scale, down to `smallest`, at which it fits the box without breaking a word.
    float ScaleToFit(Vec2 box, float smallest);
    /// What the lines take up.
    Rect Bounds() const;

    std::optional<std::string> LinkAt(Vec2 point) const;
    /// The nearest place for a caret, and a caret's line, which has no width.
    std::size_t IndexAt(Vec2 point) const;
    Rect CaretAt(std::size_t index) const;

    /// At so many pixels to a unit. The last one is kept, and the last few hundred of any text arranged alike.
    const Rendering& Render(float scale, Color color);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Quorvel::Host
