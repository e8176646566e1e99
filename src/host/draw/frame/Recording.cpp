#include "host/draw/frame/Recording.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace Quorvel::Host {

namespace {

class Hasher
{
public:
    explicit Hasher(std::uint64_t seed = 0x9E3779B97F4A7C15) : _value(seed) {}

    Hasher& Add(std::uint64_t word)
    {
        _value ^= word + 0x9E3779B97F4A7C15 + (_value << 6) + (_value >> 2);
        _value *= 0xFF51AFD7ED558CCD;
        _value ^= _value >> 33;
        return *this;
    }
    Hasher& Add(float number) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    Hasher& Add(Vec2 point) { return Add(point.x).Add(point.y); }
    Hasher& Add(const Color& color) { return Add(color.R).Add(color.G).Add(color.B).Add(color.A); }
    Hasher& Add(const Affine& transform) { return Add(transform.X).Add(transform.Y).Add(transform.Origin); }
    Hasher& Add(const RoundedRect& shape)
    {
        return Add(shape.Bounds.Min)
            .Add(shape.Bounds.Max)
            .Add(Vec2{shape.Radii.x, shape.Radii.y})
            .Add(Vec2{shape.Radii.z, shape.Radii.w});
    }
    Hasher& Add(const Paint& paint) { return Add(paint.From).Add(paint.To).Add(paint.Angle); }

    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value;
};

bool Upright(const Affine& toDevice)
{
    return toDevice.X.y == 0 && toDevice.Y.x == 0 && toDevice.X.x > 0 && toDevice.Y.y < 0;
}

// What a picture opaque only in some rows at its top and bottom hides where it lands on `device`, at its size or
// stretched: the pixels whose samples are all read from those rows. Such a picture's sides fade out over half of one
// of its pixels; a pixel in from there for the rounding of its placing.
std::array<PixelRect, 2> OpaqueRowsHide(const Raster& raster, Rect device, const PixelRect& inside)
{
    const float scaleX = device.Width() / static_cast<float>(raster.Width);
    const float scaleY = device.Height() / static_cast<float>(raster.Height);
    const auto band = [&](int top, int bottom) {
        if (bottom - top < 2)
            return PixelRect{};
        const PixelRect whole = PixelRect::Inside(
            {{device.Min.x + 0.5f * scaleX, device.Min.y + (static_cast<float>(top) + 0.5f) * scaleY},
             {device.Max.x - 0.5f * scaleX, device.Min.y + (static_cast<float>(bottom) - 0.5f) * scaleY}});
        const PixelRect inset{whole.Left + 1, whole.Top + 1, whole.Right - 1, whole.Bottom - 1};
        return inset.IsEmpty() ? PixelRect{} : inset.Intersection(inside);
    };
    return {band(0, raster.OpaqueAbove), band(raster.Height - raster.OpaqueBelow, raster.Height)};
}

// Whether the painter has a clip of the shape as upright rectangles of whole pixels. One that is turned or mirrored is
// taken for one that is not.
bool Boxed(const RoundedRect& shape, const Affine& toDevice)
{
    return shape.Radii == CornerRadii{0} && Upright(toDevice);
}

} // namespace

Recording::Recording(Painter& front, PixelRect page)
    : _front(front), _clipReach{page}, _clipInside{page}, _clipDigests{Hasher().Value()}
{
}

Recording::Recording(Painter& front, PixelRect page, std::vector<Call> room) : Recording(front, page)
{
    _calls = std::move(room);
    _calls.clear();
}

std::vector<Recording::Call> Recording::TakeRoom()
{
    _calls.clear();
    return std::move(_calls);
}

void Recording::Add(const PainterCall& made, Rect localBounds, std::shared_ptr<const Raster> picture)
{
    Call call{made, std::move(picture)};
    Hasher digest(_clipDigests.back());
    digest.Add(std::uint64_t{static_cast<std::uint8_t>(call.What)})
        .Add(call.Shape)
        .Add(call.ToDevice)
        .Add(call.Colors)
        .Add(call.Amount)
        .Add(call.Picture ? call.Picture->Id : 0);
    call.Digest = digest.Value();
    if (call.What != Call::Kind::PopClip && call.What != Call::Kind::PushHole) {
        Rect device = call.ToDevice.Bounds(localBounds);
        if (call.What == Call::Kind::Shadow) {
            const Vec2 scale = AxisScale(call.ToDevice);
            device = device.Expanded(call.Amount * std::max(scale.x, scale.y) + 1);
        }
        if (const Raster* raster = call.Picture.get(); raster && raster->Width > 0 && raster->Height > 0) {
            // Stretched and smoothed, a picture's edge blends out over half of one of its pixels: a strip of one pixel
            // stretched across a card reaches far past it.
            const Vec2 shown = localBounds.Size() * AxisScale(call.ToDevice);
            device = device.Expanded(0.5f * std::max(shown.x / static_cast<float>(raster->Width),
                                                     shown.y / static_cast<float>(raster->Height)));
        }
        call.Reach = PixelRect::Around(device).Intersection(_clipReach.back());
        if (call.What == Call::Kind::Fill || call.What == Call::Kind::Draw)
            call.Hides = HiddenBy(call, localBounds);
    }
    _calls.push_back(std::move(call));
}

std::array<PixelRect, 2> Recording::HiddenBy(const Call& call, Rect localBounds) const
{
    const PixelRect& inside = _clipInside.back();
    const Affine& toDevice = call.ToDevice;
    const bool upright = Upright(toDevice);
    // The painter snaps what is upright to whole pixels, moving each edge by less than half a pixel: an edge within a
    // quarter of one lands there.
    const auto snapped = [&] { return PixelRect::Inside(toDevice.Bounds(localBounds).Expanded(0.25f)); };
    if (inside.IsEmpty())
        return {};
    if (call.What == Call::Kind::Draw) {
        // Only a picture shown as it is, upright; opaque and stretched, the painter keeps its edges sharp.
        const Raster* raster = call.Picture.get();
        if (!raster || raster->Left != 0 || raster->Top != 0 || raster->Ink.Width() != raster->Width ||
            raster->Ink.Height() != raster->Height || !upright || !call.Colors.IsSolid() ||
            call.Colors.From != Color{1, 1, 1, 1})
            return {};
        if (!raster->Opaque)
            return OpaqueRowsHide(*raster, toDevice.Bounds(localBounds), inside);
        PixelRect covered = snapped();
        const Vec2 shown = localBounds.Size() * AxisScale(toDevice);
        if (std::abs(shown.x - static_cast<float>(raster->Width)) < 1 &&
            std::abs(shown.y - static_cast<float>(raster->Height)) < 1) {
            // At its own size it is put down from its snapped corner, a pixel or so short of or past the bounds.
            covered.Right = std::min(covered.Right, covered.Left + raster->Width - 1);
            covered.Bottom = std::min(covered.Bottom, covered.Top + raster->Height - 1);
            const Vec2 corner = toDevice.Bounds(localBounds).Min;
            if (std::abs(corner.x - std::round(corner.x)) <= 0.25f)
                covered.Right = covered.Left + raster->Width;
            if (std::abs(corner.y - std::round(corner.y)) <= 0.25f)
                covered.Bottom = covered.Top + raster->Height;
        }
        return {covered.Intersection(inside)};
    }
    if (!(call.Colors.From.A >= 1 && call.Colors.To.A >= 1))
        return {};
    const Rect& shape = call.Shape.Bounds;
    const CornerRadii& radii = call.Shape.Radii;
    if (upright && radii == CornerRadii{0})
        return {snapped().Intersection(inside)};
    const float corner =
        std::min(std::max({radii.x, radii.y, radii.z, radii.w, 0.0f}), std::min(shape.Width(), shape.Height()) / 2);
    // From the screen back into the shape, without the move.
    const float determinant = toDevice.X.x * toDevice.Y.y - toDevice.Y.x * toDevice.X.y;
    if (!(std::abs(determinant) > 1e-6f))
        return {};
    const float backXx = std::abs(toDevice.Y.y / determinant), backXy = std::abs(toDevice.Y.x / determinant);
    const float backYx = std::abs(toDevice.X.y / determinant), backYy = std::abs(toDevice.X.x / determinant);
    // The largest upright box about the middle of an arm of the cross between the corners, whose corners touch the
    // arm's edges; turned by less than an eighth of a turn, there is one.
    const auto within = [&](Vec2 middle, Vec2 half) {
        const float across = backXx * backYy - backXy * backYx;
        if (!(across > 1e-6f * backXx * backYy))
            return PixelRect{};
        const Vec2 box{(half.x * backYy - half.y * backXy) / across, (half.y * backXx - half.x * backYx) / across};
        if (!(box.x > 0 && box.y > 0))
            return PixelRect{};
        const Vec2 centre = toDevice.Point(middle);
        // A pixel in from each edge: for the snapping of what is upright, and whole pixels inside what is turned.
        const PixelRect whole = PixelRect::Inside({centre - box, centre + box});
        const PixelRect inset{whole.Left + 1, whole.Top + 1, whole.Right - 1, whole.Bottom - 1};
        return inset.IsEmpty() ? PixelRect{} : inset;
    };
    const Vec2 middle = (shape.Min + shape.Max) * 0.5f;
    const Vec2 half = shape.Size() * 0.5f;
    return {within(middle, {half.x, half.y - corner}).Intersection(inside),
            within(middle, {half.x - corner, half.y}).Intersection(inside)};
}

void Recording::Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint)
{
    Add({.What = Call::Kind::Fill, .Shape = shape, .ToDevice = toDevice, .Colors = paint}, shape.Bounds);
}

void Recording::Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint)
{
    Add({.What = Call::Kind::Stroke, .Shape = shape, .ToDevice = toDevice, .Colors = paint, .Amount = width},
        shape.Bounds);
}

void Recording::Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color)
{
    Add({.What = Call::Kind::Shadow,
         .Shape = shape,
         .ToDevice = toDevice,
         .Colors = Paint::Solid(color),
         .Amount = blur},
        shape.Bounds);
}

void Recording::Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint)
{
    // Rasters are made shared; a copy keeps one that is not alive until it is played.
    std::shared_ptr<const Raster> held = raster.weak_from_this().lock();
    if (!held)
        held = std::make_shared<Raster>(raster);
    Add({.What = Call::Kind::Draw, .Shape = {frame}, .ToDevice = toDevice, .Colors = tint}, frame, std::move(held));
}

void Recording::PushClip(const RoundedRect& shape, const Affine& toDevice)
{
    _front.PushClip(shape, toDevice);
    Add({.What = Call::Kind::PushClip, .Shape = shape, .ToDevice = toDevice}, shape.Bounds);
    _clipReach.push_back(_calls.back().Reach);
    _clipInside.push_back(
        Boxed(shape, toDevice)
            ? PixelRect::Inside(toDevice.Bounds(shape.Bounds).Expanded(0.25f)).Intersection(_clipInside.back())
            : PixelRect{});
    _clipDigests.push_back(_calls.back().Digest);
}

void Recording::PushHole(const RoundedRect& shape, const Affine& toDevice)
{
    _front.PushHole(shape, toDevice);
    Add({.What = Call::Kind::PushHole, .Shape = shape, .ToDevice = toDevice}, shape.Bounds);
    _clipReach.push_back(_clipReach.back());
    _clipInside.push_back({});
    _clipDigests.push_back(_calls.back().Digest);
}

void Recording::PopClip()
{
    _front.PopClip();
    Add({.What = Call::Kind::PopClip}, {});
    if (_clipReach.size() > 1) {
        _clipReach.pop_back();
        _clipInside.pop_back();
        _clipDigests.pop_back();
    }
}

bool Recording::CanShow(Rect rect, const Affine& toDevice) const
{
    return _front.CanShow(rect, toDevice);
}

PixelRect Recording::Reach(Span span) const
{
    PixelRect reach;
    for (int index = span.Begin; index < span.End; ++index)
        if (const Call& call = _calls[index]; call.What <= Call::Kind::Draw)
            reach = reach.Union(call.Reach);
    return reach;
}

std::uint64_t Recording::Digest(Span span) const
{
    Hasher digest(static_cast<std::uint64_t>(span.End - span.Begin));
    for (int index = span.Begin; index < span.End; ++index)
        digest.Add(_calls[index].Digest);
    return digest.Value();
}

void Recording::Play(Span span, Painter& onto) const
{
    for (int index = span.Begin; index < span.End; ++index) {
        const Call& call = _calls[index];
        switch (call.What) {
        case Call::Kind::Fill:
            onto.Fill(call.Shape, call.ToDevice, call.Colors);
            break;
        case Call::Kind::Stroke:
            onto.Stroke(call.Shape, call.Amount, call.ToDevice, call.Colors);
            break;
        case Call::Kind::Shadow:
            onto.Shadow(call.Shape, call.Amount, call.ToDevice, call.Colors.From);
            break;
        case Call::Kind::Draw:
            onto.Draw(*call.Picture, call.Shape.Bounds, call.ToDevice, call.Colors);
            break;
        case Call::Kind::PushClip:
            onto.PushClip(call.Shape, call.ToDevice);
            break;
        case Call::Kind::PushHole:
            onto.PushHole(call.Shape, call.ToDevice);
            break;
        case Call::Kind::PopClip:
            onto.PopClip();
            break;
        }
    }
}

} // namespace Quorvel::Host
