#include "host/draw/Sprite.h"

#include "host/base/Global.h"
#include "host/draw/Photograph.h"
#include "host/draw/RasterCache.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/SvgRoot.h"
#include "host/draw/cairo/CairoSupport.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <librsvg/rsvg.h>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Quorvel::Host {

namespace {

// Within both, as icons are, a sprite is drawn in about a millisecond and is not worth a frame's delay.
constexpr std::size_t QuickBytes = 6000;
constexpr int QuickPixels = 300 * 300;
constexpr float DraftScale = 1.0f / 6;

// Zero for a length that is missing or is not in pixels.
float PixelsIn(std::string_view length)
{
    std::istringstream text{std::string(length)};
    float pixels = 0;
    std::string unit;
    text >> pixels >> unit;
    return unit.empty() || unit == "px" ? pixels : 0;
}

// Its width and height in pixels, or else its viewBox's.
Vec2 SizeOf(std::string_view width, std::string_view height, std::string_view viewBox)
{
    Vec2 size{PixelsIn(width), PixelsIn(height)};
    if (!(size.x > 0 && size.y > 0)) {
        std::string box(viewBox);
        std::ranges::replace(box, ',', ' ');
        Vec2 corner{0, 0};
        std::istringstream(box) >> corner.x >> corner.y >> size.x >> size.y;
    }
    if (!(size.x > 0 && size.y > 0))
        throw std::runtime_error("An SVG picture needs a viewBox, or a width and a height");
    return size;
}

// A raster made on the spot, an icon or a backdrop's draft, costs librsvg a reading of the whole file on the main
// thread, and the same art comes back as a new sprite each time its page is built again: so these are kept a while by
// the text they were drawn from, the least lately asked for going first.
struct KeptBudget
{
    // Some hundred icons, apart from the art's budget: the workers' rasters would push them out, and each one back
    // costs the main thread a reading of its file.
    MemoryBudget Budget{6 << 20};
};

struct KeptRasters : KeptBudget, RasterCache
{
    KeptRasters() : RasterCache(Budget) {}

    /// A size is whole pixels for an icon, and for a draft the size it was asked for.
    static Key For(std::size_t text, std::uint32_t width, std::uint32_t height, bool draft)
    {
        return {text, {width, height, draft ? 1u : 0u}};
    }
};

// librsvg keeps the names it reads in one table for the whole process, behind a lock that spins: six threads reading
// at once took more than twice the CPU each that one alone did, two threads a fifth more. So the workers read one at a
// time and draw side by side, and the main thread, which must not wait for them, reads beside at most one of them.
// Made before anything else, so that it outlasts the workers at exit.
std::mutex WorkersReading;

// Products of transforms leave a scale of 1 as 0.99999988. librsvg then fills patterns through pixman's slowest
// path, which costs four times as much and blurs them. Steps this fine are below anything that shows.
Affine Tidied(Affine toPage)
{
    const auto toStep = [](float& value, float step) { value = std::round(value / step) * step; };
    for (float* part : {&toPage.X.x, &toPage.X.y, &toPage.Y.x, &toPage.Y.y})
        toStep(*part, 1.0f / 65536);
    toStep(toPage.Origin.x, 1.0f / 256);
    toStep(toPage.Origin.y, 1.0f / 256);
    return toPage;
}

} // namespace

struct Sprite::Header
{
    Vec2 Size;
    std::optional<PhotographText> Photograph;
};

Sprite::Header Sprite::HeaderOf(std::string_view svg)
{
    // A whole parse, which built the tree of every picture at launch, is left for text that is not plainly well formed.
    if (const std::optional<SvgRoot> root = ReadSvgRoot(svg)) {
        const Vec2 size = SizeOf(root->Attribute("width"), root->Attribute("height"), root->Attribute("viewBox"));
        return {size, FindPhotograph(root->Attributes, root->OnlyChild ? &*root->OnlyChild : nullptr, svg, size)};
    }

    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size()); !parsed)
        throw std::runtime_error(std::string("Not an SVG picture: ") + parsed.description());
    const pugi::xml_node root = document.child("svg");
    if (!root)
        throw std::runtime_error("Not an SVG picture: it has no svg element");
    const Vec2 size =
        SizeOf(root.attribute("width").value(), root.attribute("height").value(), root.attribute("viewBox").value());
    return {size, FindPhotograph(root, svg, size)};
}

/// librsvg's reading of the text, handed from one drawing of the sprite to another that waits for it. Large art's
/// draft is drawn on the spot while a worker starts on its full size, and reading the loading backdrop took 4 ms of
/// each.
struct Sprite::Document
{
    using Handle = std::unique_ptr<RsvgHandle, FreedBy<g_object_unref>>;

    /// One drawing's use of what was read, given back when it ends.
    class Lease
    {
    public:
        /// A worker waits for a reading under way in another drawing rather than read the text beside it; the main
        /// thread never waits. Null when there is nothing to take, for the drawing to read it itself. A draft's
        /// reading is kept for the next drawing, and an icon's drawn on the spot for the next drawn on the spot, as
        /// KeptReading says.
        Lease(Document& document, bool mayWait, bool draft, bool onTheSpot);
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        Handle Read;

    private:
        Document& _document;
        bool _draft;
        bool _onTheSpot;
    };

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

private:
    std::mutex _lock;
    std::condition_variable _given;
    /// Only while a drawing waits for it: a reading kept longer would hold far more memory than the text.
    Handle _spare;
    int _leased = 0;
    int _waiting = 0;
};

namespace {

// A reading kept for the next drawing of the same art, one at most, since a reading holds some thirty times the memory
// of its text.
struct KeptReading
{
    using Reading = std::unique_ptr<RsvgHandle, FreedBy<g_object_unref>>;

    std::mutex Lock;
    const void* Of = nullptr;
    Reading Read;

    // The art whose draft was drawn last. A draft is made for large art about to be shown, whose full size a worker
    // is asked for once the draft shows, a few milliseconds after it was drawn: reading the loading backdrop took 4 ms
    // of each. Never destroyed, nor the other: a sprite let go of at exit still looks in them.
    static KeptReading& LastDraft()
    {
        static auto* const kept = new KeptReading;
        return *kept;
    }

    // The icon the main thread last drew on the spot. One that changes its size from frame to frame is drawn at each,
    // as a reward card's face turning over is at three sizes in three frames, each reading its file again for 0.4 to
    // 0.8 ms at 540x960.
    static KeptReading& LastOnTheSpot()
    {
        static auto* const kept = new KeptReading;
        return *kept;
    }

    Reading Take(const void* document)
    {
        const std::scoped_lock taking(Lock);
        if (Of != document)
            return nullptr;
        Of = nullptr;
        return std::move(Read);
    }

    void Keep(const void* document, Reading& read)
    {
        std::unique_lock keeping(Lock);
        Of = document;
        std::swap(Read, read);
        // The one it replaces is freed outside the lock.
        keeping.unlock();
    }

    // Another document at the address of one gone must not find its reading.
    void Forget(const void* document)
    {
        // Freed outside the lock.
        const Reading read = Take(document);
    }
};

} // namespace

Sprite::Document::~Document()
{
    KeptReading::LastDraft().Forget(this);
    KeptReading::LastOnTheSpot().Forget(this);
}

Sprite::Document::Lease::Lease(Document& document, bool mayWait, bool draft, bool onTheSpot)
    : _document(document), _draft(draft), _onTheSpot(onTheSpot)
{
    std::unique_lock lock(document._lock);
    if (mayWait && document._leased > 0) {
        ++document._waiting;
        document._given.wait(lock, [&] { return document._spare || document._leased == 0; });
        --document._waiting;
    }
    ++document._leased;
    Read = std::move(document._spare);
    lock.unlock();
    if (!Read)
        Read = KeptReading::LastDraft().Take(&document);
    if (!Read && _onTheSpot)
        Read = KeptReading::LastOnTheSpot().Take(&document);
}

Sprite::Document::Lease::~Lease()
{
    std::unique_lock lock(_document._lock);
    --_document._leased;
    if (_document._waiting > 0)
        _document._spare = std::move(Read);
    lock.unlock();
    _document._given.notify_all();
    if (!Read)
        return;
    if (_draft)
        KeptReading::LastDraft().Keep(&_document, Read);
    else if (_onTheSpot)
        KeptReading::LastOnTheSpot().Keep(&_document, Read);
}

/// All that it takes to make one raster, so that the sprite may go while a worker is at it.
struct Sprite::Drawing
{
    RasterCache::Key Key;
    std::shared_ptr<const std::string> Svg;
    std::string Address;
    Vec2 Size;
    int Width;
    int Height;
    Affine ToPage;
    std::optional<PhotographText> Photograph;
    std::shared_ptr<Document> Parsed;
    /// Whether it is a draft, whose reading the full size is drawn from next.
    bool Draft = false;

    std::shared_ptr<const Raster> operator()() const
    {
        const Rect reach = ToPage.Bounds({{0, 0}, Size});
        const auto within = [](float pixel, int limit) {
            return pixel > 0 ? static_cast<int>(std::min(pixel, static_cast<float>(limit))) : 0;
        };
        const int left = within(reach.Min.x, Width);
        const int top = within(reach.Min.y, Height);
        Bitmap part(within(reach.Max.x + 1, Width) - left, within(reach.Max.y + 1, Height) - top);
        if (!part.Pixels().empty() && ToPage.X.x * ToPage.Y.y != ToPage.X.y * ToPage.Y.x)
            Paint(part, Affine::From({-left, -top}) * ToPage);
        return Raster::OnPage(std::move(part), left, top, Width, Height);
    }

    void Paint(Bitmap& target, const Affine& toTarget) const
    {
        if (Photograph) {
            const std::string_view base64 = std::string_view(*Svg).substr(Photograph->Offset, Photograph->Length);
            if (Draft ? DrawPhotographDraft(base64, Size, target, toTarget)
                      : DrawPhotograph(base64, Size, target, toTarget))
                return;
        }
        const bool onWorker = RasterWorkers::OnWorker();
        Document::Lease document(*Parsed, onWorker, Draft, !onWorker && Svg->size() <= QuickBytes);
        if (!document.Read) {
            std::unique_lock reading(WorkersReading, std::defer_lock);
            if (onWorker)
                reading.lock();
            document.Read.reset(
                rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(Svg->data()), Svg->size(), nullptr));
        }
        const CairoContext cairo = ContextOn(target);
        const cairo_matrix_t matrix{toTarget.X.x, toTarget.X.y,      toTarget.Y.x,
                                    toTarget.Y.y, toTarget.Origin.x, toTarget.Origin.y};
        cairo_set_matrix(cairo.get(), &matrix);
        // In pixels. Curves cut into fewer pieces than by default look the same, and are quicker to stroke.
        cairo_set_tolerance(cairo.get(), 0.25);
        const RsvgRectangle viewport{0, 0, Size.x, Size.y};
        if (!document.Read || !rsvg_handle_render_document(document.Read.get(), cairo.get(), &viewport, nullptr)) {
            document.Read.reset();
            throw std::runtime_error("Cannot draw the sprite " + Address);
        }
    }
};

// The text is taken over, not copied: it is as large as the art.
Sprite::Sprite(std::string svg)
    : _svg(std::make_shared<const std::string>(std::move(svg))), _document(std::make_shared<Document>()),
      _patterned(_svg->size() <= QuickBytes && _svg->find("<pattern") != std::string::npos)
{
    const Header header = HeaderOf(*_svg);
    _size = header.Size;
    _photograph = header.Photograph;
}

std::size_t Sprite::TextKey() const
{
    // Threads that meet it at once each work out the same value.
    std::size_t key = _text.load(std::memory_order_relaxed);
    if (key == 0) {
        key = std::hash<std::string_view>()(*_svg) ^ _svg->size();
        _text.store(key, std::memory_order_relaxed);
    }
    return key;
}

std::shared_ptr<const Raster> Sprite::DraftFor(Vec2 pixels) const
{
    const Vec2 size = pixels * DraftScale;
    return Global<KeptRasters>().Get(
        KeptRasters::For(TextKey(), std::bit_cast<std::uint32_t>(size.x), std::bit_cast<std::uint32_t>(size.y), true),
        [&] {
            if (!_photograph)
                return RasterAt(size);
            const Drawing drawing =
                Drafting(static_cast<int>(WholePixels(size.x)), static_cast<int>(WholePixels(size.y)));
            return RasterWorkers::Shared().Get(drawing.Key, drawing);
        });
}

std::shared_ptr<const Raster> Sprite::RasterOnPage(int width, int height, const Affine& toPage) const
{
    const Drawing drawing = OnPage(width, height, toPage);
    return RasterWorkers::Shared().Get(drawing.Key, drawing);
}

bool Sprite::PrepareOnPage(int width, int height, const Affine& toPage) const
{
    const Drawing drawing = OnPage(width, height, toPage);
    return RasterWorkers::Shared().Prepare(drawing.Key, drawing);
}

void Sprite::PrepareDraft(Vec2 pixels, int frames) const
{
    if (!IsCached(pixels))
        PrepareFilling(pixels * DraftScale, frames, true);
}

void Sprite::PrepareAhead(Vec2 pixels, int frames) const
{
    if (IsCached(pixels))
        return;
    PrepareFilling(pixels, frames);
    PrepareFilling(pixels * DraftScale, frames, true);
}

void Sprite::PrepareFilling(Vec2 pixels, int frames, bool draft) const
{
    const int width = static_cast<int>(WholePixels(pixels.x));
    const int height = static_cast<int>(WholePixels(pixels.y));
    if (IsQuick(width, height))
        return;
    const Drawing drawing = draft ? Drafting(width, height) : Filling(width, height);
    RasterWorkers::Shared().Prepare(drawing.Key, drawing, frames);
}

std::shared_ptr<const Raster> Sprite::Rasterise(int width, int height) const
{
    const Drawing drawing = Filling(width, height);
    // Only what is drawn on the spot: the rest comes from the workers and would only crowd it.
    if (!IsQuick(width, height))
        return RasterWorkers::Shared().Get(drawing.Key, drawing);
    return Global<KeptRasters>().Get(
        KeptRasters::For(TextKey(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), false),
        [&] { return RasterWorkers::Shared().Get(drawing.Key, drawing); });
}

void Sprite::PrepareIcon(Vec2 pixels) const
{
    const std::uint32_t width = WholePixels(pixels.x);
    const std::uint32_t height = WholePixels(pixels.y);
    if (!IsQuick(static_cast<int>(width), static_cast<int>(height)) || IsCached(pixels) ||
        Global<KeptRasters>().Contains(KeptRasters::For(TextKey(), width, height, false)))
        return;
    // Asked for as the frame is drawn, which spends one of the frames it is wanted for at once: the icons of the page
    // built beneath the loading screen are first drawn in the frame after, which would find them thrown away and draw
    // every one again on the main thread. A reward card's face turns over in three frames, its icon squeezed in the
    // first two and at the size asked for in the third.
    constexpr int DrawnTwoFramesOn = 3;
    const Drawing drawing = Filling(static_cast<int>(width), static_cast<int>(height));
    RasterWorkers::Shared().Prepare(drawing.Key, drawing, DrawnTwoFramesOn);
}

bool Sprite::Prepare(int width, int height) const
{
    if (IsQuick(width, height))
        return true;
    const Drawing drawing = Filling(width, height);
    return RasterWorkers::Shared().Prepare(drawing.Key, drawing);
}

bool Sprite::IsQuick(int width, int height) const
{
    return !_patterned && _svg->size() <= QuickBytes && width * height <= QuickPixels;
}

Sprite::Drawing Sprite::OnPage(int width, int height, const Affine& given) const
{
    const Affine toPage = Tidied(given);
    const std::array placement{static_cast<float>(width),
                               static_cast<float>(height),
                               toPage.X.x,
                               toPage.X.y,
                               toPage.Y.x,
                               toPage.Y.y,
                               toPage.Origin.x,
                               toPage.Origin.y};
    return {{Id(), std::bit_cast<std::array<std::uint32_t, 8>>(placement)},
            _svg,
            Address(),
            _size,
            width,
            height,
            toPage,
            _photograph,
            _document};
}

Sprite::Drawing Sprite::Filling(int width, int height) const
{
    Drawing drawing = OnPage(width, height, Affine::From({0, 0}, 0, Vec2{width, height} / _size));
    // The key under which RasterAt looks for it.
    drawing.Key.Variant = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    return drawing;
}

Sprite::Drawing Sprite::Drafting(int width, int height) const
{
    Drawing drawing = Filling(width, height);
    drawing.Draft = true;
    // A photograph's draft is not the photograph at that size, which a page may show as well.
    if (_photograph)
        drawing.Key.Variant[2] = 1;
    return drawing;
}

} // namespace Quorvel::Host
