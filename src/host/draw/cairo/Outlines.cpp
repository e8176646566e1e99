#include "host/draw/cairo/Outlines.h"

#include "host/draw/MemoryBudget.h"
#include "host/draw/cairo/CairoSupport.h"
#include "host/draw/cairo/Placed.h"
#include "host/draw/cairo/SoftClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>

namespace Quorvel::Host {

namespace {

// An A8 surface the size of the target and a context on it, kept from one shape to the next. Its bytes are cleared
// only where a shape is traced, never all at once: a screen's worth of fresh pages faulted in and cleared in the first
// frame that fills an outline cost more than that frame's tracing.
struct MaskCanvas
{
    std::unique_ptr<std::uint8_t[]> Bytes;
    int Stride = 0;
    int Width = 0;
    int Height = 0;
    CairoSurface Surface;
    CairoContext Context;
};

MaskCanvas& MaskFor(int width, int height)
{
    static thread_local MaskCanvas canvas;
    if (canvas.Width != width || canvas.Height != height || !canvas.Context) {
        canvas.Context.reset();
        canvas.Surface.reset();
        canvas.Width = width;
        canvas.Height = height;
        canvas.Stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
        canvas.Bytes = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(canvas.Stride) * height);
        canvas.Surface = CairoSurface(
            cairo_image_surface_create_for_data(canvas.Bytes.get(), CAIRO_FORMAT_A8, width, height, canvas.Stride));
        canvas.Context = CairoContext(cairo_create(canvas.Surface.get()));
        cairo_set_source_rgb(canvas.Context.get(), 1, 1, 1);
    }
    return canvas;
}

// A path on a target of one size, as Cairo fills it: its elements in device space, the fill rule and the size.
struct OutlineKey
{
    std::vector<double> Path;
    int Rule = 0;
    int Width = 0;
    int Height = 0;
    std::size_t Hash = 0;

    bool operator==(const OutlineKey& other) const
    {
        return Hash == other.Hash && Rule == other.Rule && Width == other.Width && Height == other.Height &&
               Path == other.Path;
    }
};

// Element by element: a header's unused bytes hold anything.
OutlineKey KeyOf(const cairo_path_t& path, cairo_fill_rule_t rule, int width, int height)
{
    OutlineKey key{{}, static_cast<int>(rule), width, height, 0};
    key.Path.reserve(static_cast<std::size_t>(path.num_data) * 2);
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t& header = path.data[i];
        key.Path.push_back(header.header.type);
        for (int point = 1; point < header.header.length; ++point) {
            key.Path.push_back(path.data[i + point].point.x);
            key.Path.push_back(path.data[i + point].point.y);
        }
    }
    std::size_t hash = std::hash<int>{}(key.Rule * 31 + width) ^ (std::hash<int>{}(height) << 1);
    for (const double value : key.Path)
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001b3ull;
    key.Hash = hash;
    return key;
}

// A path's coverage traced whole, over the pixels it reaches.
struct KeptTrace
{
    PixelRect Area;
    std::shared_ptr<const std::vector<std::uint8_t>> Mask;
};

// Outlines traced whole for paths met again: a card that fades, or stands still while the rays behind it turn, is
// filled with the same path every frame, and tracing it was most of its cost. A path is traced whole only the second
// time it is met among the last few, so that one drawn once costs no more than its rows. The masks are held within
// the shared memory budget.
class KeptOutlines
{
public:
    KeptOutlines() = default;
    KeptOutlines(const KeptOutlines&) = delete;
    KeptOutlines& operator=(const KeptOutlines&) = delete;
    ~KeptOutlines()
    {
        for (const Entry& entry : _entries)
            MemoryBudget::Shared().Remove(entry.Ticket);
    }

    std::optional<KeptTrace> Find(const OutlineKey& key)
    {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_entries, key, &Entry::Key);
        if (found == _entries.end())
            return std::nullopt;
        found->Used = ++_uses;
        MemoryBudget::Shared().Use(found->Ticket);
        return found->Trace;
    }

    // Whether the path was met among the last few; remembered if not.
    bool MetBefore(std::size_t hash)
    {
        const std::scoped_lock lock(_mutex);
        if (std::ranges::find(_met, hash) != _met.end())
            return true;
        if (_met.size() < MostMet)
            _met.push_back(hash);
        else
            _met[_nextMet++ % MostMet] = hash;
        return false;
    }

    void Keep(OutlineKey key, KeptTrace trace)
    {
        // Outside the lock: what the budget lets go of for room may be another of these.
        const std::uint64_t name = NextName();
        const MemoryBudget::Ticket ticket =
            MemoryBudget::Shared().Add(trace.Mask->size(), [this, name] { Release(name); });
        const std::scoped_lock lock(_mutex);
        if (std::ranges::find(_entries, key, &Entry::Key) != _entries.end()) {
            MemoryBudget::Shared().Remove(ticket);
            return;
        }
        if (_entries.size() >= MostKept) {
            const auto oldest = std::ranges::min_element(_entries, {}, &Entry::Used);
            MemoryBudget::Shared().Remove(oldest->Ticket);
            _entries.erase(oldest);
        }
        _entries.push_back({std::move(key), std::move(trace), ++_uses, name, ticket});
    }

private:
    static constexpr std::size_t MostKept = 32;
    static constexpr std::size_t MostMet = 128;

    struct Entry
    {
        OutlineKey Key;
        KeptTrace Trace;
        std::uint64_t Used;
        std::uint64_t Name;
        MemoryBudget::Ticket Ticket;
    };

    std::uint64_t NextName()
    {
        const std::scoped_lock lock(_mutex);
        return ++_names;
    }

    void Release(std::uint64_t name)
    {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_entries, [name](const Entry& entry) { return entry.Name == name; });
    }

    std::mutex _mutex;
    std::vector<Entry> _entries;
    std::vector<std::size_t> _met;
    std::size_t _nextMet = 0;
    std::uint64_t _uses = 0;
    std::uint64_t _names = 0;
};

KeptOutlines& Kept()
{
    static KeptOutlines kept;
    return kept;
}

} // namespace

std::optional<TracedOutline> TraceOutline(const PaintTarget& target)
{
    auto clip = ClipBoxes(target);
    if (!clip || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    TracedOutline outline;
    outline.Clip = std::move(*clip);
    PixelRect rows;
    for (const PixelRect& box : outline.Clip)
        rows = rows.Union(box);
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    double left, top, right, bottom;
    cairo_path_extents(target.Cairo, &left, &top, &right, &bottom);
    cairo_path_t* path = cairo_copy_path(target.Cairo);
    cairo_restore(target.Cairo);
    const PixelRect inRows{0, rows.Top, target.Pixels.Width(), rows.Bottom};
    const PixelRect whole =
        PixelsTouched(left, top, right, bottom).Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
    outline.Area = whole.Intersection(inRows);
    cairo_new_path(target.Cairo);
    if (outline.Area.IsEmpty()) {
        cairo_path_destroy(path);
        return outline;
    }
    // Under a clip not made of boxes the coverage is the clip's too.
    std::optional<OutlineKey> key;
    if (!target.Soft && path->status == CAIRO_STATUS_SUCCESS) {
        key = KeyOf(*path, cairo_get_fill_rule(target.Cairo), target.Pixels.Width(), target.Pixels.Height());
        if (const auto kept = Kept().Find(*key)) {
            cairo_path_destroy(path);
            outline.Mask = kept->Mask->data();
            outline.Stride = kept->Area.Width();
            outline.MaskLeft = kept->Area.Left;
            outline.MaskTop = kept->Area.Top;
            outline.Kept = kept->Mask;
            return outline;
        }
        if (!Kept().MetBefore(key->Hash))
            key.reset();
    }

    MaskCanvas& mask = MaskFor(target.Pixels.Width(), target.Pixels.Height());
    outline.Stride = mask.Stride;
    outline.Mask = mask.Bytes.get();
    // Cleared only where it is traced.
    const PixelRect area = key ? whole : outline.Area;
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(mask.Bytes.get() + std::ptrdiff_t{y} * mask.Stride + area.Left, area.Width(), std::uint8_t{0});
    cairo_t* cairo = mask.Context.get();
    cairo_save(cairo);
    cairo_rectangle(cairo, 0, area.Top, target.Pixels.Width(), area.Height());
    cairo_clip(cairo);
    if (target.Soft)
        target.Soft->ClipOn(cairo);
    cairo_append_path(cairo, path);
    cairo_path_destroy(path);
    cairo_set_fill_rule(cairo, cairo_get_fill_rule(target.Cairo));
    cairo_fill(cairo);
    cairo_restore(cairo);
    cairo_surface_flush(mask.Surface.get());
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) {
        mask = MaskCanvas{};
        outline.Area = {};
        return outline;
    }
    if (key) {
        auto kept = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(area.Area()));
        for (int y = area.Top; y < area.Bottom; ++y)
            std::copy_n(mask.Bytes.get() + std::ptrdiff_t{y} * mask.Stride + area.Left, area.Width(),
                        kept->data() + std::ptrdiff_t{y - area.Top} * area.Width());
        Kept().Keep(std::move(*key), {area, std::move(kept)});
    }
    return outline;
}

PixelRect PathReach(const PaintTarget& target)
{
    cairo_save(target.Cairo);
    cairo_identity_matrix(target.Cairo);
    double left, top, right, bottom;
    // The path's own bounds: a fill's exact ones Cairo works out by tracing it.
    cairo_path_extents(target.Cairo, &left, &top, &right, &bottom);
    cairo_restore(target.Cairo);
    return PixelsTouched(left, top, right, bottom).Intersection({0, 0, target.Pixels.Width(), target.Pixels.Height()});
}

std::optional<PixelRect> UncutAtSides(const PaintTarget& target)
{
    const auto clip = ClipBoxes(target);
    if (!clip || target.Soft || cairo_status(target.Cairo) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const PixelRect reach = PathReach(target);
    for (const PixelRect& box : *clip)
        if (box.Overlaps(reach) && (box.Left > reach.Left || box.Right < reach.Right))
            return std::nullopt;
    return reach;
}

} // namespace Quorvel::Host
