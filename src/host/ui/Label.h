#pragma once

#include "host/base/Enum.h"
#include "host/draw/text/TextLayout.h"
#include "host/ui/Graphic.h"
#include "host/ui/Layout.h"

namespace Quorvel::Host {

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};
QUORVEL_ENUM(VerticalAlign, Top, Middle, Bottom)

/// A text, with mark-up (see Markup) unless that is switched off. One too large for its rectangle first shrinks, if it
/// has a smallest size; then it ends in an ellipsis, if it may, or else spills over.
class Label : public Graphic, public ILayoutSource
{
public:
    static void Describe(Type<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// Outside text, such as a player's name, shown exactly as it is. For part of a text, see Markup::Escape.
    void SetLiteralText(std::string_view text);
    /// What a player reads: no tags and no sprites.
    std::string PlainText() const;

    FontFace GetFont() const { return _font; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align) { Change(_align, align); }
    void SetRichText(bool richText);
    /// Takes the text and all that shapes it, but not the colour.
    void CopyLookFrom(const Label& other);

    /// On one line, and wrapped to the node's width; both at full size.
    float PreferredWidth();
    float PreferredHeight();
    SizeWish Measure(int axis) override;

    std::optional<std::string> LinkAt(Vec2 screenPoint);
    /// For a text field. Indices are bytes of a text without mark-up; points and rectangles are in the node's space.
    std::size_t IndexAt(Vec2 localPoint);
    Rect CaretAt(std::size_t index);

    void Draw(DrawContext& context, const Appearance& appearance) override;

protected:
    void OnShown() override;
    void OnRectResized() override;

private:
    /// What has been worked out from the fields, for as long as they stay the same.
    struct Typeset
    {
        Typeset(std::string_view text, const TextStyle& style) : Style(style), Layout(text, style) {}

        TextStyle Style;
        TextLayout Layout;
        std::optional<float> NaturalWidth;
        /// Width, and the height that follows from it.
        std::optional<Vec2> Wrapped;
        /// The box that the text was last fitted to, and how.
        std::optional<Vec2> Box;
        TextLayout::Options Fitted;
    };

    TextStyle Style() const;
    bool ShrinksToFit() const { return _minFontSize > 0 && _minFontSize < _fontSize; }
    Typeset& Typesetting();
    TextLayout& Arranged();
    /// The top left of the arranged text's box, in the node's space.
    Vec2 Origin();
    void Reshape();
    /// Before it is measured.
    void OpenFont();
    /// With the fit searched for the box it has now.
    void OpenFittedFont() const;

    std::string _text;
    FontFace _font = FontFace::Body;
    float _fontSize = 36;
    float _minFontSize = 0;
    int _weight = 500;
    bool _italic = false;
    bool _uppercase = false;
    float _letterSpacing = 0;
    float _lineSpacing = 1;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = true;
    bool _ellipsis = false;
    bool _richText = true;

    std::unique_ptr<Typeset> _typeset;
    SteadyResolution _resolution;
    /// Once a showing: a box that keeps changing before the label is drawn would have a worker search each.
    bool _fitAskedAgain = false;
};

} // namespace Quorvel::Host
