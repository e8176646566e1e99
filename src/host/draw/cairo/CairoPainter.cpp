#include "host/draw/Painter.h"
#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Fills.h"
#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/PaintTarget.h"
#include "host/draw/cairo/Pictures.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/cairo/Shadows.h"
#include "host/draw/cairo/SoftClip.h"
#include "host/draw/frame/PixelRegion.h"
#include "host/draw/pixels/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Quorvel::Host {

namespace {

constexpr float LargestShadow = 4096;

// Chooses each call's path from the table and sets Cairo's transform, path and clip for it; the paths themselves are
// in the files beside this one.
class CairoPainter final : public Painter
{
public:
    explicit CairoPainter(Bitmap& target) : _target(target), _context(ContextOn(target)), _cairo(_context.get())
    {
        _clips.push_back({{0, 0, target.Width(), target.Height()}, {}});
        cairo_set_fill_rule(_cairo, CAIRO_FILL_RULE_EVEN_ODD);
    }

    void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) override
    {
        KeepWaitingCorners();
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible())
            return;
        const auto [from, placing] = FillKind(Operation::Fill, *placed, paint);
        const PaintPath path = ChoosePath(Operation::Fill, from, placing).Path;
        Took(path);
        if (path == PaintPath::Rectangle && FillOver(Target(), placed->Pixels(), paint.From))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        if (path == PaintPath::Rounded && FillRounded(Target(), placed->Pixels(), placed->Radii, paint.From))
            return;
        FillPath(Target(), path, placed->Box, paint, placing == Transform::OnPixels);
    }

    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override
    {
        KeepWaitingCorners();
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible() || !(width > 0))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        const auto inner = RoundedRect{placed->Box, placed->Radii}.Grown(-std::max(Snap(width * placed->Scale), 1.0f));
        if (!inner.Bounds.IsEmpty())
            Trace(inner.Bounds, inner.Radii);
        const auto [from, placing] = FillKind(Operation::Stroke, *placed, paint);
        const PaintPath path = ChoosePath(Operation::Stroke, from, placing).Path;
        Took(path);
        if (path == PaintPath::Rounded && FillRounded(Target(), placed->Pixels(), placed->Radii, paint.From,
                                                      inner.Bounds.IsEmpty() ? nullptr : &inner))
            return;
        FillPath(Target(), path, placed->Box, paint, /*plainBox=*/false);
    }

    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override
    {
        KeepWaitingCorners();
        const auto placed = Place(shape, toDevice);
        if (!placed || color.A <= 0 || !(blur * placed->Scale < LargestShadow) ||
            std::max(placed->Box.Width(), placed->Box.Height()) > LargestShadow)
            return;
        const float margin = std::max(Snap(blur * placed->Scale), 1.0f);
        // Its alpha is left out, so that a fade needs no new shadow.
        const int width = ToPixel(placed->Box.Width()), height = ToPixel(placed->Box.Height());
        const int soft = ToPixel(margin);
        const float alpha = std::min(color.A, 1.0f);
        // The one path for shadows, which puts the rest on as a picture by how the shadow is placed.
        const auto [from, placing] = ShadowKind(*placed, toDevice);
        Took(ChoosePath(Operation::Shadow, from, placing).Path);
        Shadowed shadowed{nullptr,     placed->Box.Min - margin,
                          alpha,       placed->Turn,
                          placing,     SoftShapeMiddle(width, height, placed->Radii, soft),
                          std::nullopt};
        const Color ink = color.WithAlpha(1);
        const auto parts = [&] { return SoftShapeParts(width, height, placed->Radii, soft, ink); };
        const auto whole = [&] { return SoftShape(width, height, placed->Radii, soft, ink); };
        // Upright under a clip of boxes it is drawn from parts that do not change with its size, or along its longer
        // side only.
        if (!placed->Turn && ClipBoxes(Target()))
            shadowed.Shadow = SoftShapeSides(width, height, placed->Radii, soft, ink);
        if (shadowed.Shadow) {
            const int x = ToPixel(shadowed.Corner.x), y = ToPixel(shadowed.Corner.y);
            shadowed.Whole = PixelRect{x, y, x + width + 2 * soft, y + height + 2 * soft};
        } else if (placed->Turn) {
            // Turned, its size, corners and blur change each frame as a card is dealt: the parts are the least to make.
            // A card that holds still would read its whole shadow a little quicker, but making that fell in the frame
            // after it settled or began to fade in, the dearest of a reward.
            shadowed.Shadow = parts();
            if (shadowed.Shadow) {
                shadowed.Repeated = RepeatedMiddle{width + 2 * soft, height + 2 * soft, shadowed.Middle.Left};
                shadowed.MakeWhole = whole;
            }
        }
        if (!shadowed.Shadow)
            shadowed.Shadow = whole();
        if (!_clips.back().Soft) {
            DrawShadow(Target(), shadowed);
            return;
        }
        const Vec2 scale = AxisScale(toDevice);
        UnderSoftClip(Reach(shape.Bounds, toDevice, blur * std::max(scale.x, scale.y) + 2),
                      [&](const PaintTarget& on) { DrawShadow(on, shadowed); });
    }

    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override
    {
        KeepWaitingCorners();
        const auto placed = Place({frame}, toDevice);
        if (!placed || tint.IsInvisible() || raster.Ink.Pixels().empty())
            return;

        // Fading is left out of the tint, so that a fade needs no new copy.
        const float alpha = std::max(tint.From.A, tint.To.A);
        Paint colors = tint;
        colors.From.A /= alpha;
        colors.To.A /= alpha;
        const bool plain = colors.IsSolid() && colors.From == Color{1, 1, 1, 1};
        // A tinted copy is made only for a path that cannot tint as it reads.
        const std::optional<std::uint32_t> oneColor = plain ? std::nullopt : TintOf(colors);
        std::shared_ptr<const Raster> tinted;
        const auto shown = [&]() -> const Raster& {
            if (plain)
                return raster;
            if (!tinted)
                tinted = Tinted(raster, colors);
            return *tinted;
        };

        const auto [from, placing] = PictureKind(&raster, tint, *placed, frame, toDevice);
        const cairo_filter_t filter = from == Source::Faint ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;

        const PaintPath path = ChoosePath(Operation::Picture, from, placing).Path;
        const bool stretched = Stretches(raster, frame, toDevice);
        Enter(*placed);
        const auto draw = [&](const PaintTarget& on) {
            if (!stretched) {
                if (path == PaintPath::Turned && oneColor &&
                    DrawTurnedTinted(on, raster, *oneColor, placed->Box.Min, alpha, filter)) {
                    Took(path);
                    return;
                }
                Took(DrawPicture(on, path, shown(), placed->Box.Min, alpha, filter));
                return;
            }
            const Vec2 own{static_cast<float>(raster.Width), static_cast<float>(raster.Height)};
            cairo_translate(on.Cairo, placed->Box.Min.x, placed->Box.Min.y);
            cairo_scale(on.Cairo, placed->Box.Width() / own.x, placed->Box.Height() / own.y);
            // The halo's rays bloom from a raster held while they grow: tinted as they are read, they need no copy
            // of millions of pixels in the frame that first shows them.
            if (path == PaintPath::Turned && oneColor &&
                DrawTurnedTinted(on, raster, *oneColor, {0, 0}, alpha, filter)) {
                Took(path);
                return;
            }
            // So does its glow, from a raster of its own in each show, until the workers have made its tinted copy,
            // which later frames read more cheaply.
            if (path == PaintPath::Stretched && oneColor && !tinted && (placed->Turn || !raster.Opaque)) {
                tinted = TintedOrAsked(raster, colors);
                if (!tinted && DrawStretched(on, raster, alpha, std::nullopt, oneColor)) {
                    Took(path);
                    return;
                }
            }
            if (path != PaintPath::Stretched) {
                Took(DrawPicture(on, path, shown(), {0, 0}, alpha, filter));
                return;
            }
            // Mirrored, Cairo lets even an opaque picture's edges fade.
            const bool keepEdges = !placed->Turn && shown().Opaque;
            const auto kept = keepEdges ? KeptEdges(*placed, shown()) : std::nullopt;
            if (keepEdges && !kept ? DrawStretchedBetween(on, shown(), alpha, StoredEdges(*placed, shown()))
                                   : DrawStretched(on, shown(), alpha, kept)) {
                Took(path);
                return;
            }
            DrawByCairo(on, shown(), {0, 0}, alpha, filter, keepEdges);
            Took(PaintPath::Cairo);
        };
        if (!_clips.back().Soft) {
            draw(Target());
            return;
        }
        // Stretched and smoothed, its edge blends out over half of one of its own pixels.
        const Vec2 shownSize = frame.Size() * AxisScale(toDevice);
        const float edge = 0.5f * std::max(shownSize.x / static_cast<float>(std::max(raster.Width, 1)),
                                           shownSize.y / static_cast<float>(std::max(raster.Height, 1)));
        UnderSoftClip(Reach(frame, toDevice, edge + 1), draw);
    }

    // A picture at its own size on whole pixels with a colour to a row over a square box on it: each row put on and
    // shaded while it is at hand, where the two passes each read and wrote the whole box.
    bool DrawThenFill(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint,
                      const RoundedRect& shape, const Affine& fillToDevice, const Paint& paint) override
    {
        KeepWaitingCorners();
        if (_clips.back().Soft || tint.IsInvisible() || paint.IsInvisible() || raster.Ink.Pixels().empty() ||
            !tint.IsSolid() || tint.From.WithAlpha(1) != Color{1, 1, 1, 1})
            return false;
        const auto picture = Place({frame}, toDevice);
        const auto box = Place(shape, fillToDevice);
        if (!picture || !box || picture->Turn || box->Turn ||
            PictureKind(&raster, tint, *picture, frame, toDevice).second != Transform::OnPixels)
            return false;
        const auto [from, placing] = FillKind(Operation::Fill, *box, paint);
        const PaintPath fill = ChoosePath(Operation::Fill, from, placing).Path;
        // The picture's box holds what it stores: a fill reaching past it is not for this.
        const PixelRect shaded = box->Pixels().Intersection({0, 0, _target.Width(), _target.Height()});
        if (placing != Transform::OnPixels || (fill != PaintPath::Rectangle && fill != PaintPath::Along) ||
            shaded.Intersection(picture->Pixels()) != shaded)
            return false;
        const auto rows = RowColors(Target(), fill, box->Box, paint);
        Enter(*picture);
        if (!rows || !DrawPictureShaded(Target(), raster, picture->Box.Min, tint.From.A, rows->Box, rows->Colors))
            return false;
        Took(PaintPath::OnPixels);
        Took(fill);
        return true;
    }

    void PushClip(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        const PixelRect outer = _clips.back().Bounds;
        std::shared_ptr<SoftClip> beneath = _clips.back().Soft;
        Clip& clip = _clips.emplace_back();
        clip.Soft = beneath;
        auto placed = Place(shape, toDevice);
        if (placed && placed->Turn)
            placed = Straightened(*placed).value_or(*placed);
        if (placed) {
            Enter(*placed);
            Trace(placed->Box, placed->Turn ? placed->Radii : CornerRadii{0});
            if (placed->Turn) {
                // Cairo clips only to the box around it; what it lets through of each pixel the painter keeps.
                clip.Soft = Softened(/*hole=*/false, std::move(beneath));
                clip.Bounds = clip.Soft->Area().Intersection(outer);
                cairo_identity_matrix(_cairo);
                cairo_rectangle(_cairo, clip.Bounds.Left, clip.Bounds.Top, clip.Bounds.Width(), clip.Bounds.Height());
            } else {
                clip.Bounds = placed->Pixels().Intersection(outer);
                clip.Rounded = *placed;
            }
        }
        cairo_clip(_cairo);
    }

    void PushHole(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        _clips.push_back({_clips.back().Bounds, {}, _clips.back().Soft});
        auto placed = Place(shape, toDevice);
        // A hole beyond the clip is left out, but not from a clip that is not made of boxes: Cairo's trace of an
        // outline through that clip comes out a shade apart at the clip's edge with a hole more or fewer, however far.
        if (!placed || (!CanShow(shape.Bounds, toDevice) && !_clips.back().Soft))
            return;
        if (placed->Turn)
            placed = Straightened(*placed).value_or(*placed);
        if (placed->Turn || placed->Radii != CornerRadii{0}) {
            Enter(*placed);
            Trace(placed->Box, placed->Radii);
            _clips.back().Soft = Softened(/*hole=*/true, _clips.back().Soft);
            return;
        }
        cairo_identity_matrix(_cairo);
        cairo_rectangle(_cairo, 0, 0, _target.Width(), _target.Height());
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        cairo_clip(_cairo);
    }

    void Flush() override { cairo_surface_flush(cairo_get_target(_cairo)); }

    void PopClip() override
    {
        cairo_restore(_cairo);
        cairo_surface_flush(cairo_get_target(_cairo));
        for (const CornerPatch& corner : _clips.back().Corners)
            corner.Restore(_target);
        cairo_surface_mark_dirty(cairo_get_target(_cairo));
        _clips.pop_back();
    }

    bool CanShow(Rect rect, const Affine& toDevice) const override
    {
        const PixelRect& clip = _clips.back().Bounds;
        return !clip.IsEmpty() && toDevice.Bounds(rect).Overlaps({{clip.Left, clip.Top}, {clip.Right, clip.Bottom}});
    }

private:
    struct Clip
    {
        PixelRect Bounds;
        std::vector<CornerPatch> Corners;
        // What a clip not made of boxes lets through, this one's or one's it lies inside.
        std::shared_ptr<SoftClip> Soft;
        // An upright rounded mask whose corners are kept only once something is painted under it: a recording opens
        // and closes every mask with nothing painted, and a copy and a put-back of the corners cost it most of a mask.
        std::optional<Placed> Rounded;
    };

    PaintTarget Target() const { return {_target, _cairo, _clips.back().Soft.get()}; }

    // The pixels a call drawn over the rectangle can reach, with so much to spare.
    PixelRect Reach(Rect rect, const Affine& toDevice, float spare) const
    {
        return PixelRect::Around(toDevice.Bounds(rect).Expanded(spare))
            .Intersection({0, 0, _target.Width(), _target.Height()});
    }

    // What the path traced lets through, inside it or outside it, within what the clips beneath let through. Takes the
    // path.
    std::shared_ptr<SoftClip> Softened(bool hole, std::shared_ptr<SoftClip> beneath)
    {
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        cairo_path_t* outline = cairo_copy_path(_cairo);
        cairo_restore(_cairo);
        cairo_new_path(_cairo);
        return std::make_shared<SoftClip>(outline, hole, std::move(beneath),
                                          PixelRect{0, 0, _target.Width(), _target.Height()});
    }

    // Under a clip that is not made of boxes, a picture or shadow is painted by its own path onto the clear layer,
    // inside the clip's boxes where it reaches, and put on through what the clip lets through of each pixel: so there
    // it gives the pixels of the same call painted whole. Where only holes are open, it is painted straight on outside
    // them.
    template <class Paint>
    void UnderSoftClip(const PixelRect& reach, Paint&& paint)
    {
        SoftClip& soft = *_clips.back().Soft;
        const auto boxes = ClipBoxes(Target());
        if (!boxes || cairo_status(_cairo) != CAIRO_STATUS_SUCCESS)
            return;
        const bool holesOnly = soft.Outside() == 255;
        std::vector<PixelRect> straight, layered;
        for (const PixelRect& box : *boxes) {
            const PixelRect part = box.Intersection(reach);
            if (part.IsEmpty())
                continue;
            if (const PixelRect inside = part.Intersection(soft.Area()); !inside.IsEmpty())
                layered.push_back(inside);
            if (holesOnly)
                AddOutside(part, soft.Area(), straight);
        }
        cairo_matrix_t toDevice;
        cairo_get_matrix(_cairo, &toDevice);
        if (!straight.empty()) {
            cairo_save(_cairo);
            ClipTo(_cairo, straight);
            cairo_set_matrix(_cairo, &toDevice);
            paint(PaintTarget{_target, _cairo});
            cairo_restore(_cairo);
        }
        if (layered.empty())
            return;
        ClearLayer& layer = LayerFor(_target.Width(), _target.Height());
        cairo_t* on = layer.Context.get();
        cairo_save(on);
        ClipTo(on, layered);
        cairo_set_matrix(on, &toDevice);
        paint(PaintTarget{layer.Pixels, on});
        cairo_restore(on);
        cairo_surface_flush(cairo_get_target(on));
        cairo_surface_t* screen = cairo_get_target(_cairo);
        cairo_surface_flush(screen);
        PutLayerOn(_target, layer, layered, soft);
        Clear(layer, layered);
        cairo_surface_mark_dirty(screen);
        cairo_surface_mark_dirty(cairo_get_target(on));
    }

    // Clips Cairo to the boxes of whole pixels, which do not overlap.
    static void ClipTo(cairo_t* cairo, const std::vector<PixelRect>& boxes)
    {
        cairo_identity_matrix(cairo);
        for (const PixelRect& box : boxes)
            cairo_rectangle(cairo, box.Left, box.Top, box.Width(), box.Height());
        cairo_clip(cairo);
    }

    void Enter(const Placed& placed)
    {
        if (placed.Turn)
            cairo_set_matrix(_cairo, &*placed.Turn);
        else
            cairo_identity_matrix(_cairo);
    }

    void Trace(Rect box, const CornerRadii& radii)
    {
        if (radii == CornerRadii{0}) {
            cairo_rectangle(_cairo, box.Min.x, box.Min.y, box.Width(), box.Height());
            return;
        }
        constexpr double Quarter = std::numbers::pi / 2;
        const float topLeft = radii.x, topRight = radii.y, bottomRight = radii.z, bottomLeft = radii.w;
        const float right = box.Max.x;
        const float bottom = box.Max.y;
        cairo_new_sub_path(_cairo);
        cairo_arc(_cairo, box.Min.x + topLeft, box.Min.y + topLeft, topLeft, 2 * Quarter, 3 * Quarter);
        cairo_arc(_cairo, right - topRight, box.Min.y + topRight, topRight, 3 * Quarter, 4 * Quarter);
        cairo_arc(_cairo, right - bottomRight, bottom - bottomRight, bottomRight, 0, Quarter);
        cairo_arc(_cairo, box.Min.x + bottomLeft, bottom - bottomLeft, bottomLeft, Quarter, 2 * Quarter);
        cairo_close_path(_cairo);
    }

    // Before anything is painted: what lies in the corners of the rounded masks open, as it was when they opened.
    void KeepWaitingCorners()
    {
        for (Clip& clip : _clips)
            if (clip.Rounded) {
                KeepCorners(*clip.Rounded, clip);
                clip.Rounded.reset();
            }
    }

    void KeepCorners(const Placed& placed, Clip& clip)
    {
        cairo_surface_flush(cairo_get_target(_cairo));
        const auto keep = [&](float radius, bool right, bool bottom) {
            const Rect& box = placed.Box;
            const Vec2 centre{right ? box.Max.x - radius : box.Min.x + radius,
                              bottom ? box.Max.y - radius : box.Min.y + radius};
            PixelRect corner = placed.Pixels();
            (right ? corner.Left : corner.Right) = ToPixel(Snap(centre.x));
            (bottom ? corner.Top : corner.Bottom) = ToPixel(Snap(centre.y));
            if (corner = corner.Intersection(clip.Bounds); !corner.IsEmpty())
                clip.Corners.emplace_back(_target, corner, centre, radius);
        };
        keep(placed.Radii.x, false, false);
        keep(placed.Radii.y, true, false);
        keep(placed.Radii.z, true, true);
        keep(placed.Radii.w, false, true);
    }

    Bitmap& _target;
    CairoContext _context;
    cairo_t* _cairo;
    std::vector<Clip> _clips;
};

} // namespace

std::unique_ptr<Painter> Painter::On(Bitmap& target)
{
    return std::make_unique<CairoPainter>(target);
}

} // namespace Quorvel::Host
