#include "host/draw/cairo/PaintPaths.h"

#include "host/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quorvel::Host {

namespace {

using O = Operation;
using S = Source;
using T = Transform;
using P = PaintPath;

// Every path places its samples from the transform alone, and under a clip not made of boxes the painter keeps what the
// clip lets through itself: under any clip, each gives the pixels of the same call painted whole.
constexpr PathChoice Table[] = {
    // What, from, placed, path.
    {O::Fill, S::Colour, T::OnPixels, P::Rectangle},
    {O::Fill, S::Colour, T::Upright, P::Rounded},
    {O::Fill, S::Colour, T::Turned, P::Coverage},
    {O::Fill, S::BlendAlong, T::OnPixels, P::Along},
    {O::Fill, S::BlendAlong, T::Upright, P::Along},
    {O::Fill, S::BlendSlanted, T::OnPixels, P::Shades},
    {O::Fill, S::BlendSlanted, T::Upright, P::Shades},
    {O::Fill, S::BlendSlanted, T::Turned, P::Shades},
    {O::Fill, S::BlendShort, T::OnPixels, P::WorkedOut},
    {O::Fill, S::BlendShort, T::Upright, P::WorkedOut},
    {O::Fill, S::BlendShort, T::Turned, P::WorkedOut},
    {O::Stroke, S::Colour, T::Upright, P::Rounded},
    {O::Stroke, S::Colour, T::Turned, P::Coverage},
    {O::Stroke, S::BlendAlong, T::Upright, P::Along},
    {O::Stroke, S::BlendSlanted, T::Upright, P::Shades},
    {O::Stroke, S::BlendSlanted, T::Turned, P::Shades},
    {O::Stroke, S::BlendShort, T::Upright, P::WorkedOut},
    {O::Stroke, S::BlendShort, T::Turned, P::WorkedOut},
    {O::Shadow, S::Shadow, T::Upright, P::Shadow},
    {O::Shadow, S::Shadow, T::Mirrored, P::Shadow},
    {O::Shadow, S::Shadow, T::NearlyUpright, P::Shadow},
    {O::Shadow, S::Shadow, T::Turned, P::Shadow},
    {O::Picture, S::Picture, T::OnPixels, P::OnPixels},
    {O::Picture, S::Picture, T::Mirrored, P::Cairo},
    {O::Picture, S::Picture, T::NearlyUpright, P::Turned},
    {O::Picture, S::Picture, T::Turned, P::Turned},
    {O::Picture, S::Stretched, T::Upright, P::Stretched},
    {O::Picture, S::Stretched, T::Mirrored, P::Stretched},
    {O::Picture, S::Stretched, T::NearlyUpright, P::Turned},
    {O::Picture, S::Stretched, T::Turned, P::Turned},
    {O::Picture, S::Faint, T::Mirrored, P::Turned},
    {O::Picture, S::Faint, T::NearlyUpright, P::Turned},
    {O::Picture, S::Faint, T::Turned, P::Turned},
    {O::Picture, S::StretchedBetween, T::Upright, P::Stretched},
};

constexpr float ShortBlend = 64;
constexpr float FaintAlpha = 0.7f;
constexpr int SmallestGlow = 300;

// Within a few degrees of upright or of a quarter turn, by the transform's unit step across.
bool IsNearlyUpright(const Affine& toDevice)
{
    const Vec2 across = toDevice.X;
    const float least = std::min(std::abs(across.x), std::abs(across.y));
    return least < std::max(std::abs(across.x), std::abs(across.y)) / 16;
}

bool Mirror(const Affine& toDevice)
{
    return toDevice.X.y == 0 && toDevice.Y.x == 0;
}

// A path that paints anything of the source, however it is placed.
PaintPath General(Source from)
{
    switch (from) {
    case S::Colour:
        return P::Coverage;
    case S::BlendAlong:
    case S::BlendSlanted:
    case S::BlendShort:
        return P::WorkedOut;
    case S::Shadow:
        return P::Shadow;
    default:
        return P::Cairo;
    }
}

thread_local std::vector<PaintPath>* Gathering = nullptr;

} // namespace

PathsTaken::PathsTaken()
{
    Gathering = &_paths;
}

PathsTaken::~PathsTaken()
{
    Gathering = nullptr;
}

void Took(PaintPath path)
{
    if (Gathering)
        Gathering->push_back(path);
}

std::span<const PathChoice> PaintPaths()
{
    return Table;
}

PathChoice ChoosePath(Operation what, Source from, Transform placing)
{
    const auto* found = std::ranges::find_if(Table, [&](const PathChoice& choice) {
        return choice.What == what && choice.From == from && choice.Placing == placing;
    });
    if (found != std::end(Table))
        return *found;
    // The kinds give only what the table lists, and its tests walk them: anything else is our mistake, still painted.
    Log::Fault(fmt::format("The painter's table has no row for operation {}, source {}, transform {}",
                           static_cast<int>(what), static_cast<int>(from), static_cast<int>(placing)));
    return {what, from, placing, General(from)};
}

std::pair<Source, Transform> FillKind(Operation what, const Placed& placed, const Paint& paint)
{
    const Transform placing = placed.Turn                                         ? T::Turned
                              : what == O::Fill && placed.Radii == CornerRadii{0} ? T::OnPixels
                                                                                  : T::Upright;
    if (paint.IsSolid())
        return {S::Colour, placing};
    const auto [start, end] = paint.Axis(placed.Box.Size());
    const bool isShort = glm::distance(start, end) < ShortBlend;
    if (!placed.Turn)
        return {isShort                                ? S::BlendShort
                : start.x == end.x || start.y == end.y ? S::BlendAlong
                                                       : S::BlendSlanted,
                placing};
    // A turn that keeps rows as rows, for a blend straight down its shape, Cairo works out as cheaply.
    const bool isCheap = (placed.Turn->yx == 0 && std::abs(start.x - end.x) < 1e-3f) || isShort;
    return {isCheap ? S::BlendShort : S::BlendSlanted, placing};
}

std::pair<Source, Transform> ShadowKind(const Placed& placed, const Affine& toDevice)
{
    if (!placed.Turn)
        return {S::Shadow, T::Upright};
    return {S::Shadow, Mirror(toDevice) ? T::Mirrored : IsNearlyUpright(toDevice) ? T::NearlyUpright : T::Turned};
}

std::pair<Source, Transform> PictureKind(const Raster* picture, const Paint& tint, const Placed& placed, Rect frame,
                                         const Affine& toDevice)
{
    const bool stretched = picture && Stretches(*picture, frame, toDevice);
    if (!placed.Turn) {
        if (!stretched)
            return {S::Picture, T::OnPixels};
        return {picture->Opaque && !KeptEdges(placed, *picture) ? S::StretchedBetween : S::Stretched, T::Upright};
    }
    // Smoothing is most of what turning costs, and in something large and faint it does not show.
    const bool faint = picture && std::max(tint.From.A, tint.To.A) <= FaintAlpha && picture->Width >= SmallestGlow;
    const Source from = faint ? S::Faint : stretched ? S::Stretched : S::Picture;
    return {from, Mirror(toDevice) ? T::Mirrored : IsNearlyUpright(toDevice) ? T::NearlyUpright : T::Turned};
}

} // namespace Quorvel::Host
