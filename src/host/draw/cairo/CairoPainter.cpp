#include "host/draw/Painter.h"
#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Fills.h"
#include "host/draw/cairo/PaintPaths.h"
#include "host/draw/cairo/PaintTarget.h"
#include "host/draw/cairo/Pictures.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/cairo/Shadows.h"
#include "host/draw/frame/CoveredPixels.h"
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
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible())
            return;
        const auto [from, placing] = FillKind(Operation::Fill, *placed, paint);
        const PaintPath path = ChoosePath(Operation::Fill, from, placing).Path;
        if (path == PaintPath::Rectangle && FillOver(Target(), placed->Pixels(), paint.From))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        FillPath(Target(), path, placed->Box, paint, placing == Transform::OnPixels);
    }

    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override
    {
        const auto placed = Place(shape, toDevice);
        if (!placed || paint.IsInvisible() || !(width > 0))
            return;
        Enter(*placed);
        Trace(placed->Box, placed->Radii);
        const auto inner = RoundedRect{placed->Box, placed->Radii}.Grown(-std::max(Snap(width * placed->Scale), 1.0f));
        if (!inner.Bounds.IsEmpty())
            Trace(inner.Bounds, inner.Radii);
        const auto [from, placing] = FillKind(Operation::Stroke, *placed, paint);
        FillPath(Target(), ChoosePath(Operation::Stroke, from, placing).Path, placed->Box, paint, /*plainBox=*/false);
    }

    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override
    {
        const auto placed = Place(shape, toDevice);
        if (!placed || color.A <= 0 || !(blur * placed->Scale < LargestShadow) ||
            std::max(placed->Box.Width(), placed->Box.Height()) > LargestShadow)
            return;
        const float margin = std::max(Snap(blur * placed->Scale), 1.0f);
        // Its alpha is left out, so that a fade needs no new shadow.
        const int width = ToPixel(placed->Box.Width()), height = ToPixel(placed->Box.Height());
        auto shadow = SoftShape(width, height, placed->Radii, ToPixel(margin), color.WithAlpha(1));
        const float alpha = std::min(color.A, 1.0f);
        const Shadowed shadowed{std::move(shadow), placed->Box.Min - margin, alpha, placed->Turn,
                                SoftShapeMiddle(width, height, placed->Radii, ToPixel(margin))};
        DrawShadow(Target(), shadowed);
    }

    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override
    {
        const auto placed = Place({frame}, toDevice);
        if (!placed || tint.IsInvisible() || raster.Ink.Pixels().empty())
            return;

        // Fading is left out of the tint, so that a fade needs no new copy.
        const float alpha = std::max(tint.From.A, tint.To.A);
        Paint colors = tint;
        colors.From.A /= alpha;
        colors.To.A /= alpha;
        const bool plain = colors.IsSolid() && colors.From == Color{1, 1, 1, 1};
        const auto tinted = plain ? nullptr : Tinted(raster, colors);
        const Raster& shown = plain ? raster : *tinted;

        const auto [from, placing] = PictureKind(&raster, tint, *placed, frame, toDevice);
        const cairo_filter_t filter = from == Source::Faint ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;

        Enter(*placed);
        if (!Stretches(raster, frame, toDevice)) {
            DrawPicture(Target(), shown, placed->Box.Min, alpha, filter);
            return;
        }
        const Vec2 own{static_cast<float>(raster.Width), static_cast<float>(raster.Height)};
        cairo_translate(_cairo, placed->Box.Min.x, placed->Box.Min.y);
        cairo_scale(_cairo, placed->Box.Width() / own.x, placed->Box.Height() / own.y);
        const bool keepEdges = !placed->Turn && shown.Opaque;
        if (ChoosePath(Operation::Picture, from, placing).Path == PaintPath::Stretched &&
            DrawStretched(Target(), shown, alpha, keepEdges ? KeptEdges(*placed, shown) : std::nullopt))
            return;
        DrawPicture(Target(), shown, {0, 0}, alpha, filter, keepEdges);
    }

    void PushClip(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        const PixelRect outer = _clips.back().Bounds;
        Clip& clip = _clips.emplace_back();
        auto placed = Place(shape, toDevice);
        if (placed && placed->Turn)
            placed = Straightened(*placed).value_or(*placed);
        if (placed) {
            Enter(*placed);
            Trace(placed->Box, placed->Turn ? placed->Radii : CornerRadii{0});
            clip.Bounds = placed->Turn ? outer : placed->Pixels().Intersection(outer);
            if (!placed->Turn)
                KeepCorners(*placed, clip);
        }
        cairo_clip(_cairo);
    }

    void PushHole(const RoundedRect& shape, const Affine& toDevice) override
    {
        cairo_save(_cairo);
        _clips.push_back({_clips.back().Bounds, {}});
        const auto placed = Place(shape, toDevice);
        if (!placed || !CanShow(shape.Bounds, toDevice))
            return;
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
    };

    PaintTarget Target() const { return {_target, _cairo}; }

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
