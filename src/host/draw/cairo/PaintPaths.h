#pragma once

/// Private to host/draw: the software painter's paths, and the one table that chooses among them by what a call does,
/// what it puts down and how it is placed. Cairo is the general path; the others are quicker, and place their samples
/// and trace their outlines so that a call cut by any clip keeps the pixels it has whole.

#include "host/draw/cairo/Placed.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Quorvel::Host {

enum class Operation : std::uint8_t
{
    Fill,
    Stroke,
    Shadow,
    Picture
};

/// What a call puts down.
enum class Source : std::uint8_t
{
    Colour,
    /// A blend straight across or down, and not short: one colour to a column or a row.
    BlendAlong,
    /// A blend at a slant, or turned with its shape, and not short.
    BlendSlanted,
    /// A blend over less than 64 pixels, or one Cairo works out as cheaply as a lookup.
    BlendShort,
    Shadow,
    /// A picture at its own size.
    Picture,
    /// A picture stretched, fading at its edges or, opaque, keeping them to whole pixels.
    Stretched,
    /// An opaque picture stretched whose edges fall between pixels.
    StretchedBetween,
    /// A large faint picture turned, at its size or stretched: turned without smoothing, which does not show in it.
    Faint
};

/// How it is placed on the device.
enum class Transform : std::uint8_t
{
    /// A square-cornered fill upright on whole pixels, or a picture upright at its size.
    OnPixels,
    Upright,
    /// Upright but mirrored: a picture.
    Mirrored,
    /// Within a few degrees of upright or of a quarter turn: a picture or shadow.
    NearlyUpright,
    /// Turned, or for a fill also mirrored.
    Turned
};

enum class PaintPath : std::uint8_t
{
    /// Whole pixels of a colour: Cairo fills it if opaque, the painter eight pixels at a time if translucent.
    Rectangle,
    /// An upright rounded shape or edge in a colour: Cairo traces only the rows of its corners, kept; the rest is whole
    /// pixels.
    Rounded,
    /// Cairo traces only the outline's coverage, over whole rows, and the painter puts the colour on through it.
    Coverage,
    /// The blend's one line, put on through the coverage (`FillAlong`).
    Along,
    /// The blend's shades looked up along each row, put on through the coverage (`FillTurned`).
    Shades,
    /// Cairo's own blend, worked out over all the shape reaches and put on through the coverage (`FillWorkedOut`).
    WorkedOut,
    /// A shadow, its plain middle put on by the painter and the rest as a picture: by `OnPixels` upright, by the turned
    /// blit turned or mirrored.
    Shadow,
    /// `StretchedBlit`.
    Stretched,
    /// `TurnedBlit` unsmoothed, `SmoothedBlit` smoothed.
    Turned,
    /// A picture at its own size on whole pixels, copied, or faded and put over, by the painter.
    OnPixels,
    /// Cairo's own compositing of the picture: the general path, for a picture no quicker path serves and for one
    /// that a quicker path declines, as under a clip not made of boxes.
    Cairo
};

/// A row of the table: the path for what a call does, puts down and how it is placed.
struct PathChoice
{
    Operation What;
    Source From;
    Transform Placing;
    PaintPath Path;
};

/// The whole table, for reading and for its tests.
std::span<const PathChoice> PaintPaths();

/// The table's row for what a call does, puts down and how it is placed. The kinds below give only what it lists; any
/// other combination is logged as a fault and painted by a path that serves anything of its source.
PathChoice ChoosePath(Operation what, Source from, Transform placing);

/// What a fill or stroke of the placed shape puts down, and how it is placed.
std::pair<Source, Transform> FillKind(Operation what, const Placed& placed, const Paint& paint);

/// The same for a shadow of the placed shape.
std::pair<Source, Transform> ShadowKind(const Placed& placed, const Affine& toDevice);

/// The same for a picture drawn over the frame with the tint, placed as the painter places it; one not known is taken
/// as shown at its own size.
std::pair<Source, Transform> PictureKind(const Raster* picture, const Paint& tint, const Placed& placed, Rect frame,
                                         const Affine& toDevice);

/// While it lives, gathers the path that painted each call on this thread: the table's tests check with it that each
/// call takes its row's path. Not nested.
class PathsTaken
{
public:
    PathsTaken();
    PathsTaken(const PathsTaken&) = delete;
    PathsTaken& operator=(const PathsTaken&) = delete;
    ~PathsTaken();

    const std::vector<PaintPath>& Paths() const { return _paths; }

private:
    std::vector<PaintPath> _paths;
};

/// Tells a `PathsTaken`, if one is gathering, the path that painted a call.
void Took(PaintPath path);

} // namespace Quorvel::Host
