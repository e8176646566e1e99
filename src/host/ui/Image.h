#pragma once

#include "host/base/Enum.h"
#include "host/draw/Sprite.h"
#include "host/draw/Texture.h"
#include "host/ui/Graphic.h"
#include "host/ui/Layout.h"

#include <cstdint>
#include <optional>

namespace Quorvel::Host {

/// How a picture meets a rectangle of other proportions. Cover crops it.
enum class ImageFit
{
    Stretch,
    Contain,
    Cover
};
QUORVEL_ENUM(ImageFit, Stretch, Contain, Cover)

/// The common part of the graphics that show a picture.
class PictureGraphic : public Graphic
{
public:
    static void Describe(Type<PictureGraphic>& type);

    ImageFit Fit() const { return _fit; }
    void SetFit(ImageFit fit) { Change(_fit, fit); }

protected:
    void DrawPicture(const Picture& picture, DrawContext& context, const Appearance& appearance);
    /// Where the picture goes in the node's space.
    Rect FrameOf(const Picture& picture) const;
    /// Where the picture, as last drawn, covers the node opaquely.
    Rect OpaqueRectOf(const Picture& picture, const Appearance& appearance) const;
    void PictureChanged() { _resolution = {}; }

private:
    ImageFit _fit = ImageFit::Contain;
    /// Which part stays in view, or where the picture rests: (0.5, 1) is the top middle.
    Vec2 _focus{0.5f, 0.5f};
    SteadyResolution _resolution;
};

enum class FillMethod
{
    Horizontal,
    Vertical
};
QUORVEL_ENUM(FillMethod, Horizontal, Vertical)

/// A sprite, multiplied by the colour. Without one it draws nothing.
class Image : public PictureGraphic, public ILayoutSource
{
public:
    static void Describe(Type<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    /// A large sprite given while it shows, or shown before the first frame is drawn, has its draft made on a worker
    /// from then on, so that the frame that first draws it need not make the draft itself.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// A large sprite that it will be given once a load completes, in the next frame, is made ahead at the size it
    /// would show it at rest, and its draft, so that its first frame need not make the draft and stretch it. That is
    /// done as this frame is drawn, once its layout is known.
    void Expect(const std::shared_ptr<Sprite>& sprite);
    /// A large sprite that a view, hidden or fading in, is about to show is made ahead at the size it rests at, and its
    /// draft, as this frame is drawn: asked for only once drawn, it would show stretched from its draft for the frames
    /// a worker takes.
    void PrepareBeforeShown();

    /// The part that shows, from 0 to 1. It grows from the left or the bottom, or reversed from the other side.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    bool FillReversed() const { return _fillReversed; }
    void SetFillReversed(bool reversed) { Change(_fillReversed, reversed); }

    /// Takes the sprite, the fit and the fill, but not the colour.
    void CopyLookFrom(const Image& other);

    void Draw(DrawContext& context, const Appearance& appearance) final;
    Rect OpaqueRect(const Appearance& appearance) const override;
    SizeWish Measure(int axis) override;

protected:
    virtual void DrawWhole(DrawContext& context, const Appearance& appearance);

    void OnShown() override;

private:
    /// What waits for the frame's drawing, a bit each, so that asking again asks once.
    enum class Waits : std::uint8_t
    {
        Icon = 1,
        Expected = 2,
        Resting = 4,
    };

    /// Has the step called as the frame is drawn, once however often asked before.
    void AskAtDraw(Waits wait);
    void PrepareExpected();
    void PrepareResting();
    /// For the sprite at the size it rests at, by the layout it has now.
    void PrepareDraft() const;
    /// The size a sprite rests at here, by the layout it has now, where it is drawn from a draft until a worker
    /// brings it.
    std::optional<Vec2> DraftedPixels(const Sprite& sprite) const;
    /// The same, for an icon that the frame would otherwise draw on the spot; once, as the frame is drawn.
    void PrepareIcon();

    std::shared_ptr<Sprite> _sprite;
    std::weak_ptr<const Sprite> _expected;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    std::uint8_t _waiting = 0;
};

/// A box of colour, or a sprite cut to the box, with rounded corners, a border and a soft shadow as wanted.
class RoundedImage : public Image
{
public:
    static void Describe(Type<RoundedImage>& type);

    CornerRadii Radius() const { return _radius; }
    void SetRadius(CornerRadii radius) { Change(_radius, radius); }
    /// Inside the edge, in its own colour.
    float BorderWidth() const { return _borderWidth; }
    void SetBorderWidth(float width) { Change(_borderWidth, width); }
    Color BorderColor() const { return _borderColor; }
    void SetBorderColor(Color color) { Change(_borderColor, color); }

    /// Takes the corners, border and shadow too.
    void CopyLookFrom(const RoundedImage& other);

    RoundedRect Shape() const override { return {GetNode().LocalRect(), _radius}; }
    /// Only a square box of an opaque colour, the background of a page most often: a border is drawn over it and a
    /// shadow outside, and a picture's corners or rounded ones are left to chance.
    Rect OpaqueRect(const Appearance& appearance) const override;

private:
    void DrawWhole(DrawContext& context, const Appearance& appearance) override;

    CornerRadii _radius{0};
    float _borderWidth = 0;
    Color _borderColor{0, 0, 0, 1};
    float _shadowBlur = 0;
    float _shadowDrop = 0;
    Color _shadowColor{0, 0, 0, 0.15f};
};

/// Shows what a camera has rendered. Without a texture it draws nothing.
class TextureImage final : public PictureGraphic
{
public:
    static void Describe(Type<TextureImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    void Draw(DrawContext& context, const Appearance& appearance) override;

private:
    std::shared_ptr<Texture> _texture;
};

/// A sheet of colour with a hole wherever one of the listed images is shown. The holes do not let touches through by
/// themselves; that is a touch filter's business.
class DarkLayer final : public Graphic
{
public:
    static void Describe(Type<DarkLayer>& type);

    void Draw(DrawContext& context, const Appearance& appearance) override;

private:
    std::vector<Handle<RoundedImage>> _holes;
};

} // namespace Quorvel::Host
