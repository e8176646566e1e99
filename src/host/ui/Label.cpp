/*
 * Shapes a text into a Typeset kept with the label, arranges it for the node's box and draws it as
 * a bitmap. Typesetting renews the Typeset when the style differs, Arranged fits it to the box,
 * and Origin places it in the node. Measuring, point queries and drawing share that one layout,
 * and each arranges it anew for its own needs, so an arrangement must not be relied on across
 * calls. Fonts are asked for ahead, when the label is shown or its text changes.
 */
#include "host/ui/Label.h"

#include "host/base/Type.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/scene/Engine.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Quorvel::Host {

// The text and the font size go through their setters, which reshape the label. The other fields
// are bound directly, and Typesetting notices a change to those that are part of the style by
// comparing.
void Label::Describe(Type<Label>& type)
{
    type.Base<Graphic>()
        .Field("text", &Label::Text, &Label::SetText)
        .Field("font", &Label::_font)
        .Field("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Field("minFontSize", &Label::_minFontSize)
        .Field("weight", &Label::_weight)
        .Field("italic", &Label::_italic)
        .Field("uppercase", &Label::_uppercase)
        .Field("letterSpacing", &Label::_letterSpacing)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("align", &Label::_align)
        .Field("verticalAlign", &Label::_verticalAlign)
        .Field("wrap", &Label::_wrap)
        .Field("ellipsis", &Label::_ellipsis)
        .Field("richText", &Label::_richText);
}

void Label::SetText(std::string text)
{
    if (Change(_text, std::move(text)))
        Reshape();
}

// The rich text flag at the time of this call decides whether to escape, so set it first.
void Label::SetLiteralText(std::string_view text)
{
    SetText(_richText ? Markup::Escape(text) : std::string(text));
}

std::string Label::PlainText() const
{
    if (!_richText)
        return _text;
    Markup markup = Markup::Parse(_text);
    // Erased from the back, so that the offsets of earlier spans stay true: with sprites at 2 and
    // 6, removing 6 first leaves 2 where it was.
    for (auto span = markup.Spans.rbegin(); span != markup.Spans.rend(); ++span)
        if (span->Type == Markup::Kind::Sprite)
            markup.Text.erase(span->Begin, span->End - span->Begin);
    return markup.Text;
}

void Label::SetFontSize(float size)
{
    if (Change(_fontSize, size))
        Reshape();
}

void Label::SetRichText(bool richText)
{
    if (Change(_richText, richText))
        Reshape();
}

// Copies the text as well. The tied assignment goes past the setters, hence the redraw and reshape
// by hand. A new field of the look must be added to this list too.
void Label::CopyLookFrom(const Label& other)
{
    const auto look = [](auto& label) {
        return std::tie(label._text, label._font, label._fontSize, label._minFontSize, label._weight, label._italic,
                        label._uppercase, label._letterSpacing, label._lineSpacing, label._align, label._verticalAlign,
                        label._wrap, label._ellipsis, label._richText);
    };
    look(*this) = look(other);
    RequestRedraw();
    Reshape();
}

float Label::PreferredWidth()
{
    if (_text.empty())
        return 0;
    Typeset& typeset = Typesetting();
    if (!typeset.NaturalWidth) {
        typeset.Layout.Arrange({});
        // Rounded up so that a box of the wished size still holds the text: 81.2 asks for 82.
        typeset.NaturalWidth = std::ceil(typeset.Layout.Bounds().Width());
    }
    return *typeset.NaturalWidth;
}

// Depends on the width the node has now, so the width must be laid out before the height is asked
// for. A node without a width yet is measured as if the line had no limit.
float Label::PreferredHeight()
{
    if (_text.empty())
        return 0;
    Typeset& typeset = Typesetting();
    const float width = GetNode().Size().x > 0 ? GetNode().Size().x : TextLayout::Unlimited;
    // Kept for one width only; another width replaces it.
    if (!typeset.Wrapped || typeset.Wrapped->x != width) {
        typeset.Layout.Arrange({width});
        typeset.Wrapped = Vec2{width, std::ceil(typeset.Layout.Bounds().Height())};
    }
    return typeset.Wrapped->y;
}

SizeWish Label::Measure(int axis)
{
    return {.Preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint)
{
    // The layout counts y downwards from its top, the node upwards, hence the negated y. With the
    // origin at y = 40, a point at 30 is 10 down in the layout.
    const Vec2 point = GetNode().ToLocal(Screen::ToWorld(screenPoint)) - Origin();
    return Arranged().LinkAt({point.x, -point.y});
}

std::size_t Label::IndexAt(Vec2 localPoint)
{
    const Vec2 point = localPoint - Origin();
    return Arranged().IndexAt({point.x, -point.y});
}

Rect Label::CaretAt(std::size_t index)
{
    const Vec2 origin = Origin();
    return Flipped(origin).Bounds(Arranged().CaretAt(index));
}

void Label::Draw(DrawContext& context, const Appearance& appearance)
{
    // A label this far out of view is not even shaped.
    constexpr float LargestSpill = 240;
    const Affine& toDevice = appearance.ToDevice;
    // Only the alpha goes into the tint, since the colour is already rendered into the pixels, at
    // full alpha.
    const Paint tint = Shaded({1, 1, 1, Alpha()}, appearance);
    if (_text.empty() || tint.IsInvisible() || !context.Brush.CanShow(Shape().Grown(LargestSpill).Bounds, toDevice))
        return;

    const Vec2 shown = AxisScale(toDevice);
    const Vec2 resolution = _resolution.Choose(shown, {context.PixelScale, context.PixelScale}, context);
    // The larger axis decides, so that neither is drawn from too few pixels: (2, 1.5) renders at
    // 2.
    const float scale = std::max(resolution.x, resolution.y);
    // Written as a negation so that a NaN scale leaves here too.
    if (!(scale > 0.01f))
        return;
    const Vec2 origin = Origin();
    const auto& [pixels, box] = Arranged().Render(scale, GetColor().WithAlpha(1));
    const Rect frame = Flipped(origin).Bounds(box);

    // The outline is twelve silhouettes, 30 degrees apart on a circle as wide as the thickness,
    // drawn first so that the text lies over them.
    if (const Outline* outline = appearance.Edge) {
        constexpr int Copies = 12;
        const Paint edge = Paint::Solid(outline->GetColor()).Faded(appearance.Alpha * Alpha());
        const auto silhouette = Silhouette(*pixels);
        for (int copy = 0; copy < Copies; ++copy) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / Copies;
            const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * outline->Thickness();
            context.Brush.Draw(*silhouette, frame, toDevice * Affine::From(offset), edge);
        }
    }
    context.Brush.Draw(*pixels, frame, toDevice, tint);
}

TextStyle Label::Style() const
{
    return {_font, _fontSize, _weight, _italic, _uppercase, _letterSpacing, _lineSpacing, _align, _wrap, _richText};
}

// Compares the style but not the text, so whatever changes the text must call Reshape. The
// reference is good only until the next rebuild.
Label::Typeset& Label::Typesetting()
{
    if (const TextStyle style = Style(); !_typeset || _typeset->Style != style)
        _typeset = std::make_unique<Typeset>(_text, style);
    return *_typeset;
}

TextLayout& Label::Arranged()
{
    Typeset& typeset = Typesetting();
    if (const Vec2 box = GetNode().Size(); typeset.Box != box) {
        typeset.Box = box;
        // Assigned whole, which also clears the font scale and the cut left from the previous box.
        typeset.Fitted = {std::max(box.x, 0.0f)};
        // The last argument is the minimum size as a share of the full one: 12 over 24 gives 0.5.
        if (ShrinksToFit())
            typeset.Fitted.FontScale = typeset.Layout.ScaleToFit(box, _minFontSize / _fontSize);
        if (_ellipsis)
            typeset.Fitted.CutAtHeight = std::max(box.y, 0.0f);
    }
    // Done even when the box is unchanged, because PreferredWidth or PreferredHeight may have left
    // the layout arranged for another width.
    typeset.Layout.Arrange(typeset.Fitted);
    return typeset.Layout;
}

// Gives the layout's top left corner in the node's space. A text 60 high in a box of 100 has 40 to
// spare, so centred it starts 20 below the top. For a text taller than the box the spare is
// negative, and centred it spills equally above and below.
Vec2 Label::Origin()
{
    const Rect rect = GetNode().LocalRect();
    const float spare = rect.Height() - Arranged().Bounds().Height();
    const float above = _verticalAlign == VerticalAlign::Top      ? 0
                        : _verticalAlign == VerticalAlign::Bottom ? spare
                                                                  : spare / 2;
    return {rect.Min.x, rect.Max.y - above};
}

void Label::OnShown()
{
    OpenFont();
}

// The exchange stands last, so the flag is set only when the other conditions hold and the request
// is really made. OpenFont clears it, which allows one more request after each reshape.
void Label::OnRectResized()
{
    // A page's labels are shown before it is laid out, so the box the fit was asked with is most often the template's.
    // Asked again with the box layout gave, before the label is first drawn, a worker opens the sizes it will need.
    if (ShrinksToFit() && !(_typeset && _typeset->Box) && !_text.empty() && !std::exchange(_fitAskedAgain, true))
        OpenFittedFont();
}

// A hidden label only drops its typeset; its font is asked for in OnShown.
void Label::Reshape()
{
    _typeset.reset();
    if (IsActiveAndEnabled()) {
        OpenFont();
        Engine::LayoutChanged()(GetNode());
    }
}

void Label::OpenFont()
{
    // A label is shown, or given a text, frames or at least the rest of a page's building before it is measured: a
    // font it is the first to use opens in that time on a worker.
    _fitAskedAgain = false;
    if (_text.empty())
        return;
    if (ShrinksToFit())
        OpenFittedFont();
    else
        TextLayout::OpenFontAhead(_text, Style());
}

// Both callers have already turned away an empty text.
void Label::OpenFittedFont() const
{
    TextLayout::OpenFontAhead(_text, Style(), GetNode().Size(), _minFontSize / _fontSize);
}

} // namespace Quorvel::Host
