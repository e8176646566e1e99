/*
 * Makes the reference pictures that the painter's output is compared with, and the clips both
 * sides draw under. Cairo draws straight into a bitmap's own memory, so a finished context leaves
 * its result in the bitmap without a copy. A clipping pairs a push for the painter, in a space
 * with y up, with a function that clips Cairo in device pixels. From such a pair the expected
 * picture is painted either under Cairo's clip or whole, and then merged pixel by pixel through a
 * mask of the clip's coverage.
 */
#include "PaintingCases.h"

#include <cmath>

namespace Quorvel::Host::PaintingCases {

Bitmap Backdrop()
{
    Bitmap bitmap(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint32_t alpha = (x + y) % 3 ? 255 : 128;
            // Scaled by alpha, as Cairo's ARGB32 holds premultiplied colour. At x 1, y 2 the sum 3
            // gives alpha 128, and red 7 becomes 7 * 128 / 255 = 3.
            const auto channel = [alpha](int value) { return static_cast<std::uint32_t>(value % 256) * alpha / 255; };
            bitmap.Row(y)[x] = alpha << 24 | channel(x * 7) << 16 | channel(y * 5) << 8 | channel(x * y);
        }
    return bitmap;
}

// Walks the pixels of `a`, so `b` must have at least as many. A pixel counts once however many of
// its channels differ.
int Differences(const Bitmap& a, const Bitmap& b)
{
    int count = 0;
    for (std::size_t index = 0; index < a.Pixels().size(); ++index)
        count += a.Pixels()[index] != b.Pixels()[index];
    return count;
}

RoundedRect FromDevice(Rect rect)
{
    // The flip swaps top and bottom, so each new end comes from the opposite old one: y from 30 to
    // 150 becomes 50 to 170 at a height of 200.
    return {{{rect.Min.x, Height - rect.Max.y}, {rect.Max.x, Height - rect.Min.y}}};
}

void DrawWithCairo(Bitmap& target, const std::function<void(cairo_t*)>& draw, const CairoClip& clip)
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.Row(0)),
                                                                   CAIRO_FORMAT_ARGB32, Width, Height, Width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    if (clip) {
        clip(cairo);
        // Cairo keeps a clip in device space, so it stays put while the matrix the clip was set
        // with is dropped before drawing.
        cairo_identity_matrix(cairo);
    }
    draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

Bitmap UnderClip(const Clipping& clipping, const Bitmap& whole, const Bitmap& before, const Bitmap& drawn)
{
    if (!clipping.Same)
        return whole;
    // What the clip lets through of each pixel, as Cairo has it.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, Width);
    // Starts at zero, so whatever the paint below doesn't reach reads as fully clipped away.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(stride) * Height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(mask.data(), CAIRO_FORMAT_A8, Width, Height, stride);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    clipping.Same(cairo);
    cairo_identity_matrix(cairo);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    // Cairo must finish its writes before the mask is read directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);

    // Pixels covered in part keep this value, so only those wholly inside or outside the clip are
    // judged.
    Bitmap expected = drawn;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (const std::uint8_t through = mask[static_cast<std::size_t>(y) * stride + x]; through == 255)
                expected.Row(y)[x] = whole.Row(y)[x];
            else if (through == 0)
                expected.Row(y)[x] = before.Row(y)[x];
    return expected;
}

Bitmap ExpectedUnder(const Clipping& clipping, bool paintersOwn,
                     const std::function<void(Bitmap&, const CairoClip&)>& paint, const Bitmap& drawn, bool sampled)
{
    if (sampled && !clipping.Boxes) {
        Bitmap layer(Width, Height);
        // Painted without the clip, which is applied just once, when the layer goes onto the
        // backdrop.
        paint(layer, nullptr);
        Bitmap expected = Backdrop();
        DrawWithCairo(
            expected,
            [&](cairo_t* cairo) {
                cairo_surface_t* source = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(layer.Row(0)), CAIRO_FORMAT_ARGB32, Width, Height, Width * 4);
                cairo_set_source_surface(cairo, source, 0, 0);
                cairo_paint(cairo);
                // The context holds its own reference to the source, so this only gives up ours.
                cairo_surface_destroy(source);
            },
            clipping.Same);
        return expected;
    }
    const bool whole = paintersOwn && clipping.Boxes;
    Bitmap expected = Backdrop();
    paint(expected, whole ? nullptr : clipping.Same);
    // `expected` has been painted over by now, so the pixels outside the clip come from a fresh
    // backdrop.
    return whole ? UnderClip(clipping, expected, Backdrop(), drawn) : expected;
}

CairoClip CairoRectangle(Rect rect)
{
    return [=](cairo_t* cairo) {
        cairo_rectangle(cairo, rect.Min.x, rect.Min.y, rect.Width(), rect.Height());
        cairo_clip(cairo);
    };
}

Clipping NoClip()
{
    return {"none", nullptr, nullptr, true};
}

Clipping WindowClip()
{
    return {"a window", [](Painter& painter) { painter.PushClip(FromDevice(Window), ToDevice); },
            CairoRectangle(Window), true};
}

Clipping HoleClip()
{
    return {"a hole", [](Painter& painter) { painter.PushHole(FromDevice(Window), ToDevice); },
            [](cairo_t* cairo) {
                cairo_rectangle(cairo, 0, 0, Width, Height);
                // Under the even-odd rule the inner rectangle is enclosed twice and so left out.
                // This relies on the fill rule set before the clip is called.
                cairo_rectangle(cairo, Window.Min.x, Window.Min.y, Window.Width(), Window.Height());
                cairo_clip(cairo);
            },
            true};
}

Clipping TurnedWindowClip()
{
    const Affine turned = ToDevice * Affine::From({150, 100}, 20);
    // Centred on the origin, so that it turns about its own middle.
    const RoundedRect turnedBox{Rect::FromSize({-60, -40}, {120, 80})};
    return {"a turned window", [=](Painter& painter) { painter.PushClip(turnedBox, turned); },
            [=](cairo_t* cairo) {
                const Vec2 topLeft = turned.Point({turnedBox.Bounds.Min.x, turnedBox.Bounds.Max.y});
                // The transform's Y axis points up the box, while the rectangle below is laid out
                // downwards from its top left corner.
                const Vec2 right = turned.X, down = -turned.Y;
                const cairo_matrix_t matrix{right.x, right.y, down.x, down.y, topLeft.x, topLeft.y};
                cairo_set_matrix(cairo, &matrix);
                cairo_rectangle(cairo, 0, 0, turnedBox.Bounds.Width(), turnedBox.Bounds.Height());
                cairo_clip(cairo);
            }};
}

std::vector<Clipping> PictureClippings()
{
    return {
        NoClip(),
        WindowClip(),
        {"a band in a window",
         [](Painter& painter) {
             painter.PushClip(FromDevice(Band), ToDevice);
             painter.PushClip(FromDevice(Window), ToDevice);
         },
         [](cairo_t* cairo) {
             // Each clip narrows the last, leaving x from 40 to 210 and y from 70 to 115.
             CairoRectangle(Band)(cairo);
             CairoRectangle(Window)(cairo);
         },
         true},
        HoleClip(),
        TurnedWindowClip(),
    };
}

Framing FramingOf(const Raster& raster, Rect frame, const Affine& toDevice)
{
    const Vec2 scale = AxisScale(toDevice);
    Framing framing;
    framing.Size = frame.Size() * scale;
    framing.Own = {static_cast<float>(raster.Width), static_cast<float>(raster.Height)};
    framing.TopLeft = toDevice.Point({frame.Min.x, frame.Max.y});
    // Dividing by the scale leaves direction alone, as the size already carries the scale. Neither
    // scale may be zero.
    framing.Right = toDevice.X / scale.x;
    framing.Down = -toDevice.Y / scale.y;
    // One axis is enough: 100 against 100.6 is not stretched, but 100 against 101 is.
    framing.Stretched = std::abs(framing.Own.x - framing.Size.x) >= 1 || std::abs(framing.Own.y - framing.Size.y) >= 1;
    return framing;
}

void TurnLike(cairo_t* cairo, const Framing& framing)
{
    const cairo_matrix_t matrix{framing.Right.x, framing.Right.y,   framing.Down.x,
                                framing.Down.y,  framing.TopLeft.x, framing.TopLeft.y};
    cairo_set_matrix(cairo, &matrix);
    // Applied to the picture before the turn, so it stretches along the frame's own axes: 50
    // pixels over a frame of 75 are scaled by 1.5.
    if (framing.Stretched)
        cairo_scale(cairo, framing.Size.x / framing.Own.x, framing.Size.y / framing.Own.y);
}

void PaintRaster(cairo_t* cairo, const Raster& raster, cairo_filter_t filter, float alpha, bool keepEdges)
{
    cairo_surface_t* picture = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.Ink.Pixels().data())),
        raster.Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, raster.Ink.Width(), raster.Ink.Height(),
        raster.Ink.Width() * 4);
    cairo_set_source_surface(cairo, picture, raster.Left, raster.Top);
    // The filter belongs to the pattern that setting the source has just made, so it has to be set
    // afterwards.
    cairo_pattern_set_filter(cairo_get_source(cairo), filter);
    if (keepEdges) {
        // Padding keeps the filter from mixing transparency into the edges, but carries them
        // outwards without end, so the clip below holds the paint to the picture's rectangle.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_rectangle(cairo, raster.Left, raster.Top, raster.Ink.Width(), raster.Ink.Height());
        cairo_clip(cairo);
    }
    cairo_paint_with_alpha(cairo, alpha);
    cairo_surface_destroy(picture);
}

} // namespace Quorvel::Host::PaintingCases
