#include "host/ui/Image.h"

#include "host/base/Global.h"
#include "host/base/Handle.h"
#include "host/base/Type.h"
#include "host/scene/Engine.h"
#include "host/ui/Renderer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quorvel::Host {

namespace {

// A page shows its images by the hundred in one frame, and each asks for a call as the frame is drawn. As listeners of
// their own on the drawing stage, each scanned the stage's list to ask once and copied it to leave: most of a
// millisecond of the frame that builds the career page beneath a duel's prizes. Queued here, they are called in the
// order they asked, as the listeners were.
class ImagesWaiting
{
public:
    using Step = void (Image::*)();

    void Add(Image& image, Step step)
    {
        if (_waiting.empty())
            Engine::At(Stage::Draw) += &ImagesWaiting::RunAll;
        _waiting.emplace_back(&image, step);
    }

private:
    static void RunAll()
    {
        Engine::At(Stage::Draw) -= &ImagesWaiting::RunAll;
        // Those asked for during the calls wait for the next frame, as listeners attached during a run did.
        const auto due = std::exchange(Global<ImagesWaiting>()._waiting, {});
        for (const auto& [image, step] : due)
            if (Image* const waiting = image.Get())
                (waiting->*step)();
    }

    std::vector<std::pair<Handle<Image>, Step>> _waiting;
};

} // namespace

void PictureGraphic::Describe(Type<PictureGraphic>& type)
{
    type.Base<Graphic>().Field("fit", &PictureGraphic::_fit).Field("focus", &PictureGraphic::_focus);
}

void PictureGraphic::DrawPicture(const Picture& picture, DrawContext& context, const Appearance& appearance)
{
    const Rect rect = GetNode().LocalRect();
    const Paint tint = Shaded(GetColor(), appearance);
    if (tint.IsInvisible() || rect.IsEmpty() || !context.Brush.CanShow(rect, appearance.ToDevice))
        return;

    const Rect frame = FrameOf(picture);
    const auto raster = _resolution.RasterOf(picture, frame.Size() * AxisScale(appearance.ToDevice),
                                             frame.Size() * context.PixelScale, context);
    if (!raster)
        return;

    if (_fit == ImageFit::Cover)
        context.Brush.PushClip({rect}, appearance.ToDevice);
    context.Brush.Draw(*raster, frame, appearance.ToDevice, tint);
    if (_fit == ImageFit::Cover)
        context.Brush.PopClip();
}

Rect PictureGraphic::FrameOf(const Picture& picture) const
{
    const Rect rect = GetNode().LocalRect();
    return _fit == ImageFit::Contain ? FitInside(rect, picture.Size(), _focus)
           : _fit == ImageFit::Cover ? Cover(rect, picture.Size(), _focus)
                                     : rect;
}

Rect PictureGraphic::OpaqueRectOf(const Picture& picture, const Appearance& appearance) const
{
    const Rect rect = GetNode().LocalRect();
    const Paint tint = Shaded(GetColor(), appearance);
    const auto& raster = _resolution.Last();
    // A picture trimmed of a transparent edge, or faded, lets what is behind it show.
    if (!raster || !raster->Opaque || raster->Left != 0 || raster->Top != 0 || raster->Ink.Width() != raster->Width ||
        raster->Ink.Height() != raster->Height || !(tint.From.A >= 1 && tint.To.A >= 1) || rect.IsEmpty())
        return {};
    return _fit == ImageFit::Cover ? rect : _fit == ImageFit::Contain ? FitInside(rect, picture.Size(), _focus) : rect;
}

void Image::Describe(Type<Image>& type)
{
    type.Base<PictureGraphic>()
        .Field("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillReversed", &Image::_fillReversed);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (!Change(_sprite, std::move(sprite)))
        return;
    PictureChanged();
    if (IsActiveAndEnabled()) {
        Engine::LayoutChanged()(GetNode());
        PrepareDraft();
        AskAtDraw(Waits::Icon);
    }
}

void Image::OnShown()
{
    // The loading screen's backdrop is shown as the scene is built, and the first frame's logic is long enough for a
    // worker to make the draft that the drawing would otherwise make. Later, what is shown may be drawn only frames
    // after, under another page, or already sharp by then: a draft made for it would as likely be wasted.
    if (Renderer::BeforeFirstPicture())
        PrepareDraft();
    // The frame that first shows a page would draw its icons one after another on the main thread: ten of them took
    // it some milliseconds. Asked for as the frame is to be drawn, by the layout it will be drawn by, the workers make
    // them side by side, and the drawing takes what they made, waits for what they have in hand, and makes itself
    // only what they have not begun.
    AskAtDraw(Waits::Icon);
}

void Image::AskAtDraw(Waits wait)
{
    const auto bit = static_cast<std::uint8_t>(wait);
    if (_waiting & bit)
        return;
    _waiting |= bit;
    Global<ImagesWaiting>().Add(*this, wait == Waits::Icon       ? &Image::PrepareIcon
                                       : wait == Waits::Expected ? &Image::PrepareExpected
                                                                 : &Image::PrepareResting);
}

void Image::PrepareDraft() const
{
    // A new page's cover is given its art in the frame's logic, while what it shows first is drawn later: a draft
    // asked for now is made or in hand by then, where the main thread would make it itself. A page built ahead of the
    // frame that shows it, such as the career page's sets, is drawn some frames later, so the draft waits a second.
    constexpr int DraftWaits = 30;
    if (const std::optional<Vec2> pixels = _sprite ? DraftedPixels(*_sprite) : std::nullopt)
        _sprite->PrepareDraft(*pixels, DraftWaits);
}

std::optional<Vec2> Image::DraftedPixels(const Sprite& sprite) const
{
    const float scale = Renderer::PixelScale();
    if (!(scale > 0) || GetNode().LocalRect().IsEmpty())
        return std::nullopt;
    const Vec2 pixels = FrameOf(sprite).Size() * scale;
    if (!SteadyResolution::IsDrafted(pixels, scale))
        return std::nullopt;
    return pixels;
}

void Image::PrepareIcon()
{
    _waiting &= ~static_cast<std::uint8_t>(Waits::Icon);
    const float scale = Renderer::PixelScale();
    if (_sprite && IsActiveAndEnabled() && scale > 0 && !GetNode().LocalRect().IsEmpty())
        _sprite->PrepareIcon(FrameOf(*_sprite).Size() * scale);
}

void Image::Expect(const std::shared_ptr<Sprite>& sprite)
{
    _expected = sprite;
    AskAtDraw(Waits::Expected);
}

void Image::PrepareExpected()
{
    _waiting &= ~static_cast<std::uint8_t>(Waits::Expected);
    const auto sprite = std::exchange(_expected, {}).lock();
    if (!sprite || sprite == _sprite || !IsActiveAndEnabled())
        return;
    // At rest, as the first frame of an animation chooses it too.
    if (const std::optional<Vec2> pixels = DraftedPixels(*sprite))
        sprite->PrepareAhead(*pixels);
}

void Image::PrepareBeforeShown()
{
    AskAtDraw(Waits::Resting);
}

void Image::PrepareResting()
{
    // Long enough for a worker with others queued ahead of it; once made, the raster waits in the cache.
    constexpr int AheadFrames = 90;
    _waiting &= ~static_cast<std::uint8_t>(Waits::Resting);
    // Its view may be hidden still: the layout it was last given is the one it opens with.
    if (const std::optional<Vec2> pixels = _sprite ? DraftedPixels(*_sprite) : std::nullopt)
        _sprite->PrepareAhead(*pixels, AheadFrames);
}

void Image::SetFillAmount(float amount)
{
    Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::CopyLookFrom(const Image& other)
{
    SetSprite(other._sprite);
    SetFit(other.Fit());
    SetFillAmount(other._fillAmount);
    SetFillMethod(other._fillMethod);
    SetFillReversed(other._fillReversed);
}

void Image::Draw(DrawContext& context, const Appearance& appearance)
{
    if (appearance.Edge)
        appearance.Edge->Surround(Shape(), context, appearance);
    if (_fillAmount >= 1) {
        DrawWhole(context, appearance);
        return;
    }

    // The part keeps the corners, so that a bar has a round end.
    RoundedRect part = Shape();
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float missing = part.Bounds.Size()[axis] * (1 - _fillAmount);
    if (_fillReversed)
        part.Bounds.Min[axis] += missing;
    else
        part.Bounds.Max[axis] -= missing;
    context.Brush.PushClip(part, appearance.ToDevice);
    DrawWhole(context, appearance);
    context.Brush.PopClip();
}

Rect Image::OpaqueRect(const Appearance& appearance) const
{
    return _sprite && _fillAmount >= 1 ? OpaqueRectOf(*_sprite, appearance) : Rect{};
}

void Image::DrawWhole(DrawContext& context, const Appearance& appearance)
{
    if (_sprite)
        DrawPicture(*_sprite, context, appearance);
}

SizeWish Image::Measure(int axis)
{
    if (!_sprite)
        return {};
    return {.Preferred = _sprite->Size()[axis]};
}

void RoundedImage::Describe(Type<RoundedImage>& type)
{
    type.Base<Image>()
        .Field("radius", &RoundedImage::Radius, &RoundedImage::SetRadius)
        .Field("border", &RoundedImage::BorderWidth, &RoundedImage::SetBorderWidth)
        .Field("borderColor", &RoundedImage::BorderColor, &RoundedImage::SetBorderColor)
        .Field("shadow", &RoundedImage::_shadowBlur)
        .Field("shadowDrop", &RoundedImage::_shadowDrop)
        .Field("shadowColor", &RoundedImage::_shadowColor);
}

void RoundedImage::CopyLookFrom(const RoundedImage& other)
{
    Image::CopyLookFrom(other);
    SetRadius(other._radius);
    SetBorderWidth(other._borderWidth);
    SetBorderColor(other._borderColor);
    Change(_shadowBlur, other._shadowBlur);
    Change(_shadowDrop, other._shadowDrop);
    Change(_shadowColor, other._shadowColor);
}

Rect RoundedImage::OpaqueRect(const Appearance& appearance) const
{
    const Paint tint = Shaded(GetColor(), appearance);
    if (GetSprite() || FillAmount() < 1 || _radius != CornerRadii{0} || !(tint.From.A >= 1 && tint.To.A >= 1))
        return {};
    return GetNode().LocalRect();
}

void RoundedImage::DrawWhole(DrawContext& context, const Appearance& appearance)
{
    Painter& brush = context.Brush;
    const Affine& toDevice = appearance.ToDevice;
    const RoundedRect shape = Shape();
    if (!brush.CanShow(shape.Grown(_shadowBlur + std::abs(_shadowDrop)).Bounds, toDevice))
        return;

    if (_shadowBlur > 0) {
        // It fades faster than the box, through which it would show as a smudge.
        const float solidity = appearance.Alpha * Alpha();
        brush.Shadow(shape, _shadowBlur, toDevice * Affine::From({0, -_shadowDrop}),
                     _shadowColor.WithAlpha(_shadowColor.A * solidity * solidity));
    }
    if (GetSprite()) {
        brush.PushClip(shape, toDevice);
        DrawPicture(*GetSprite(), context, appearance);
        brush.PopClip();
    } else {
        brush.Fill(shape, toDevice, Shaded(GetColor(), appearance));
    }
    if (_borderWidth > 0)
        brush.Stroke(shape, _borderWidth, toDevice, Paint::Solid(_borderColor).Faded(appearance.Alpha));
}

void TextureImage::Describe(Type<TextureImage>& type)
{
    type.Base<PictureGraphic>().Field("texture", &TextureImage::GetTexture, &TextureImage::SetTexture);
}

void TextureImage::SetTexture(std::shared_ptr<Texture> texture)
{
    if (Change(_texture, std::move(texture)))
        PictureChanged();
}

void TextureImage::Draw(DrawContext& context, const Appearance& appearance)
{
    if (appearance.Edge)
        appearance.Edge->Surround(Shape(), context, appearance);
    if (_texture && !_texture->Layers().empty())
        DrawPicture(*_texture, context, appearance);
    else
        PictureChanged();
}

void DarkLayer::Describe(Type<DarkLayer>& type)
{
    type.Base<Graphic>().Field("holes", &DarkLayer::_holes);
}

void DarkLayer::Draw(DrawContext& context, const Appearance& appearance)
{
    const Affine worldToDevice = appearance.ToDevice * GetNode().LocalToWorld().Inverse();
    int cut = 0;
    for (const Handle<RoundedImage>& hole : _holes) {
        if (hole && hole->IsActiveAndEnabled()) {
            context.Brush.PushHole(hole->Shape(), worldToDevice * hole->GetNode().LocalToWorld());
            ++cut;
        }
    }
    context.Brush.Fill(Shape(), appearance.ToDevice, Shaded(GetColor(), appearance));
    while (cut-- > 0)
        context.Brush.PopClip();
}

} // namespace Quorvel::Host
