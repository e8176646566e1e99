#include "host/ui/Renderer.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/SpriteRenderer.h"
#include "host/draw/frame/RetainingPainter.h"
#include "host/scene/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/Pointer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Quorvel::Host::Renderer {

namespace {

constexpr Color Backdrop{0.133f, 0.078f, 0.169f, 1};
constexpr float Invisible = 1.0f / 512;

// The scene flattened into the order in which it is drawn.
struct Step
{
    enum class Kind
    {
        Graphic,
        Sprite,
        BeginMask,
        EndMask
    };

    Kind What = Kind::Graphic;
    SortKey Sorting;
    // Which canvas's run of steps it belongs to; a run stays together, so that its masks pair up.
    int Run = 0;
    Component* Item = nullptr;
    Appearance Look;
    // In world units.
    Rect Window;
    bool Touchable = false;
};

// What a node takes over from those above it.
struct Inherited
{
    SortKey Sorting{SortingLayer::Interface};
    int Run = 0;
    float Alpha = 1;
    Rect Window = Screen::WorldRect();
    bool Touchable = true;
};

template <class T>
T* Exactly(Component* component)
{
    static_assert(std::is_final_v<T>);
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
}

class Flattener
{
public:
    std::vector<Step> Run()
    {
        Visit(Engine::Root(), {});
        const auto place = [](const Step& step) { return std::pair(step.Sorting, step.Run); };
        if (!std::ranges::is_sorted(_steps, {}, place))
            std::ranges::stable_sort(_steps, {}, place);
        return std::move(_steps);
    }

private:
    void Visit(const Node& node, Inherited state)
    {
        // Other layers are for cameras.
        if (!node.ActiveSelf() || node.Layer() != 0)
            return;

        Appearance look{{}, state.Alpha};
        _own.clear();
        for (Component* component : node.Components())
            if (!Read(*component, state, look))
                return;
        state.Alpha = look.Alpha;

        const auto add = [&](Step::Kind kind, Component* item) {
            _steps.push_back({kind, state.Sorting, state.Run, item, look, state.Window, state.Touchable});
        };
        if (!state.Window.IsEmpty())
            for (const auto& [kind, item] : _own)
                add(kind, item);

        if (look.Clip)
            state.Window = look.Clip->WindowForChildren(state.Window);
        const bool masked = look.Clip && !state.Window.IsEmpty();
        if (masked)
            add(Step::Kind::BeginMask, nullptr);
        for (const Node* child : node.Children())
            Visit(*child, state);
        if (masked)
            add(Step::Kind::EndMask, nullptr);
    }

    // False when it hides the node and all under it.
    bool Read(Component& component, Inherited& state, Appearance& look)
    {
        if (const auto* canvas = Exactly<Canvas>(&component)) {
            state.Touchable &= canvas->Touchable();
            if (canvas->SortsItself())
                state = {canvas->Sorting(), ++_runs, state.Alpha, canvas->WindowForChildren(state.Window),
                         state.Touchable};
            return canvas->Enabled();
        }
        if (!component.Enabled())
            return true;

        if (auto* sprite = Exactly<SpriteRenderer>(&component)) {
            _steps.push_back({Step::Kind::Sprite, sprite->Sorting(), ++_runs, sprite, {}, {}, false});
        } else if (auto* visual = dynamic_cast<Visual*>(&component)) {
            visual->Affect(look);
            if (Graphic* graphic = visual->AsGraphic())
                _own.emplace_back(Step::Kind::Graphic, graphic);
            else if (const auto* group = Exactly<CanvasGroup>(visual))
                state.Touchable &= group->BlocksTouches();
        }
        return true;
    }

    std::vector<Step> _steps;
    // What the node being read adds, once its look is known.
    std::vector<std::pair<Step::Kind, Component*>> _own;
    int _runs = 0;
};

// Whether the graphic, as it drew, paints every pixel of a target of this size when it is not faded.
bool Covers(const Step& step, const Affine& worldToDevice, Vec2 size)
{
    Appearance look = step.Look;
    look.Alpha = 1;
    const Rect opaque = static_cast<const Graphic*>(step.Item)->OpaqueRect(look);
    if (opaque.IsEmpty())
        return false;
    const Affine toDevice = worldToDevice * step.Item->GetNode().LocalToWorld();
    const Vec2 scale = AxisScale(toDevice);
    // Upright as the painter has it, which then snaps the edges to whole pixels.
    const bool upright = std::abs(toDevice.X.y) < 1e-5f * scale.x && std::abs(toDevice.Y.x) < 1e-5f * scale.y &&
                         toDevice.X.x > 0 && toDevice.Y.y < 0;
    const Rect device = toDevice.Bounds(opaque);
    constexpr float Snapped = 0.25f;
    return upright && device.Min.x <= Snapped && device.Min.y <= Snapped && device.Max.x >= size.x - Snapped &&
           device.Max.y >= size.y - Snapped;
}

constexpr std::size_t NoCover = SIZE_MAX;

// The last graphic outside every mask that hides the whole screen, if one does. What lies behind it is recorded, so
// that it still asks for its art, but never painted: a loading screen over the first page then costs only itself.
std::size_t FindCover(const std::vector<Step>& steps, const Affine& worldToDevice, Vec2 size)
{
    std::size_t cover = NoCover;
    int masks = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        masks += step.What == Step::Kind::BeginMask ? 1 : step.What == Step::Kind::EndMask ? -1 : 0;
        if (step.What == Step::Kind::Graphic && masks == 0 && step.Look.Alpha >= 1 && Covers(step, worldToDevice, size))
            cover = index;
    }
    return cover;
}

bool PassesFilters(const Node& hit, Vec2 screenPoint)
{
    for (const Node* node = &hit; node; node = node->Parent())
        for (const Component* component : node->Components())
            if (const auto* filter = dynamic_cast<const ITouchFilter*>(component))
                if (component->Enabled() && !filter->IsTouchPointValid(screenPoint))
                    return false;
    return true;
}

// Painting a few rectangles apart costs more than one around them only when they lie far apart.
constexpr int MostRegions = 4;
constexpr long long RegionOverhead = 64 * 64;

bool WorthJoining(const PixelRect& one, const PixelRect& other)
{
    return one.Union(other).Area() <= one.Area() + other.Area() + RegionOverhead;
}

// Where to paint, from the parts that changed: a few rectangles inside the page.
std::vector<PixelRect> Regions(const std::vector<PixelRect>& changes, const PixelRect& page)
{
    std::vector<PixelRect> regions;
    for (const PixelRect& change : changes) {
        PixelRect grown = change.Intersection(page);
        if (grown.IsEmpty())
            continue;
        // Whatever it joins may now be worth joining to another.
        for (auto region = regions.begin(); region != regions.end();) {
            if (WorthJoining(*region, grown)) {
                grown = grown.Union(*region);
                region = regions.erase(region);
                region = regions.begin();
            } else {
                ++region;
            }
        }
        regions.push_back(grown);
        while (regions.size() > MostRegions) {
            std::size_t first = 0, second = 1;
            long long leastWaste = std::numeric_limits<long long>::max();
            for (std::size_t a = 0; a < regions.size(); ++a)
                for (std::size_t b = a + 1; b < regions.size(); ++b)
                    if (const long long waste =
                            regions[a].Union(regions[b]).Area() - regions[a].Area() - regions[b].Area();
                        waste < leastWaste) {
                        leastWaste = waste;
                        first = a;
                        second = b;
                    }
            regions[first] = regions[first].Union(regions[second]);
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(second));
        }
    }
    return regions;
}

// The longest run of indices that rises, picked out of a sequence: those positions keep their order.
std::vector<bool> KeptInOrder(const std::vector<int>& indices)
{
    std::vector<int> tails;
    std::vector<int> tailAt;
    std::vector<int> before(indices.size(), -1);
    for (int at = 0; at < static_cast<int>(indices.size()); ++at) {
        if (indices[at] < 0)
            continue;
        const auto place = std::ranges::lower_bound(tails, indices[at]);
        const auto length = place - tails.begin();
        if (length > 0)
            before[at] = tailAt[length - 1];
        if (place == tails.end()) {
            tails.push_back(indices[at]);
            tailAt.push_back(at);
        } else {
            *place = indices[at];
            tailAt[length] = at;
        }
    }
    std::vector<bool> kept(indices.size(), false);
    for (int at = tailAt.empty() ? -1 : tailAt.back(); at >= 0; at = before[at])
        kept[at] = true;
    return kept;
}

// The pixels under what differs between two pictures: whatever came, went, changed or moved in front of or behind
// something else, where it was and where it is.
template <class Mark>
std::vector<PixelRect> Changes(const std::vector<Mark>& before, const std::vector<Mark>& now)
{
    std::unordered_map<const void*, int> where;
    where.reserve(before.size());
    for (int index = 0; index < static_cast<int>(before.size()); ++index)
        where.emplace(before[index].Item, index);

    std::vector<int> same(now.size(), -1);
    std::vector<bool> stays(before.size(), false);
    for (std::size_t index = 0; index < now.size(); ++index)
        if (const auto found = where.find(now[index].Item); found != where.end()) {
            const Mark& old = before[found->second];
            if (old.Digest == now[index].Digest && old.Reach == now[index].Reach)
                same[index] = found->second;
        }
    const std::vector<bool> kept = KeptInOrder(same);

    std::vector<PixelRect> changes;
    for (std::size_t index = 0; index < now.size(); ++index)
        if (kept[index])
            stays[same[index]] = true;
        else
            changes.push_back(now[index].Reach);
    for (std::size_t index = 0; index < before.size(); ++index)
        if (!stays[index])
            changes.push_back(before[index].Reach);
    return changes;
}

// The rows of the changes, and all of whatever samples what it draws in them. Cut by a clip at its side, a rounded
// fill may come out a shade different along the cut, and what samples anywhere.
template <class Mark>
std::vector<PixelRect> Bands(std::vector<PixelRect> changes, const std::vector<Mark>& now, const PixelRect& page)
{
    const auto band = [&](const PixelRect& rect) { return PixelRect{page.Left, rect.Top, page.Right, rect.Bottom}; };
    for (PixelRect& change : changes)
        change = band(change);
    std::vector<const Mark*> wholes;
    for (const Mark& mark : now)
        if (mark.Whole)
            wholes.push_back(&mark);
    // A whole one taken in may reach another.
    for (bool grew = !wholes.empty(); grew;) {
        grew = false;
        for (auto whole = wholes.begin(); whole != wholes.end();) {
            const auto touches = [&](const PixelRect& change) { return change.Overlaps((*whole)->Reach); };
            if (std::ranges::any_of(changes, touches)) {
                changes.push_back(band((*whole)->Reach));
                whole = wholes.erase(whole);
                grew = true;
            } else {
                ++whole;
            }
        }
    }
    return changes;
}

// What a step put into the recording, and where it can show.
struct Recorded
{
    Recording::Span Calls;
    PixelRect Reach;
    // For a mask, the step that ends it.
    int End = 0;
};

// Each step from `first` up to `end` that paints in the region, in order: what lies before a cover is never painted.
template <class Visit>
void EachPlayed(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, std::size_t first,
                std::size_t end, const PixelRect& region, Visit&& visit)
{
    for (int index = static_cast<int>(first); index < static_cast<int>(end); ++index) {
        const Recorded& step = recorded[index];
        if (step.Calls.Begin == step.Calls.End)
            continue;
        // An end is reached only when its mask was played.
        if (steps[index].What == Step::Kind::EndMask || step.Reach.Overlaps(region))
            visit(index);
        else if (steps[index].What == Step::Kind::BeginMask)
            index = step.End;
    }
}

// What an opaque fill painted later hides. A graphic wholly under one is not played; one that lies largely under it,
// outside every mask, is played through a hole there. The hole is cut inside the fill, so that what it leaves of the
// graphic is drawn as before: no cut runs near a pixel that shows. Into what Cairo samples between pixels itself it is
// cut well inside the graphic as well, so that each of its calls is drawn over as large a box as before, and sampled
// from the same middle.
class Hiding
{
public:
    // By the fills of the steps before `end` alone.
    Hiding(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, const Recording& recording,
           std::size_t end = SIZE_MAX)
        : _recorded(recorded), _recording(recording)
    {
        for (std::size_t index = 0; index < std::min(end, steps.size()); ++index)
            if (steps[index].What == Step::Kind::Graphic || steps[index].What == Step::Kind::Sprite)
                if (const PixelRect hides = recording.Hides(recorded[index].Calls); !hides.IsEmpty())
                    _fills.push_back({index, hides});
    }

    bool Empty() const { return _fills.empty(); }

    enum class Verdict
    {
        Shown,
        Hidden,
        Holed
    };

    // For a graphic about to be played in the region, with the hole to play it through when it is holed.
    Verdict Judge(std::size_t step, const PixelRect& region, bool masked, PixelRect& hole) const
    {
        const PixelRect shows = _recorded[step].Reach.Intersection(region);
        PixelRect best;
        for (const Fill& fill : _fills) {
            if (fill.Step <= step || !fill.Hides.Overlaps(shows))
                continue;
            if (fill.Hides.Intersection(shows) == shows)
                return Verdict::Hidden;
            if (masked || !_recording.Cuttable(_recorded[step].Calls))
                continue;
            const Recording::Span calls = _recorded[step].Calls;
            const PixelRect core =
                _recording.Samples(calls) ? Inset(_recording.CutReach(calls).Intersection(region), Margin) : shows;
            const PixelRect cut = Inset(fill.Hides, Edge).Intersection(core);
            if (cut.Area() > best.Area())
                best = cut;
        }
        if (best.Area() < SmallestHole)
            return Verdict::Shown;
        hole = best;
        return Verdict::Holed;
    }

private:
    struct Fill
    {
        std::size_t Step = 0;
        PixelRect Hides;
    };

    // Cut along a clip, a rounded fill may come out a shade different beside the cut.
    static constexpr int Edge = 2;
    // Within what a picture that Cairo samples itself reaches, with room for how the painter rounds its box.
    static constexpr int Margin = 8;
    // A clip costs the painter something, and keeps it from leaving out what an opaque fill covers.
    static constexpr long long SmallestHole = 128 * 128;

    static PixelRect Inset(const PixelRect& rect, int by)
    {
        const PixelRect inset{rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by};
        return inset.IsEmpty() ? PixelRect{} : inset;
    }

    const std::vector<Recorded>& _recorded;
    const Recording& _recording;
    std::vector<Fill> _fills;
};

void Play(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, const Recording& recording,
          std::size_t first, std::size_t end, const PixelRect& region, Painter& painter, const Hiding* hiding = nullptr)
{
    if (hiding && hiding->Empty())
        hiding = nullptr;
    int masks = 0;
    EachPlayed(steps, recorded, first, end, region, [&](int index) {
        const Step::Kind kind = steps[index].What;
        masks += kind == Step::Kind::BeginMask ? 1 : kind == Step::Kind::EndMask ? -1 : 0;
        PixelRect hole;
        const Hiding::Verdict verdict = hiding && (kind == Step::Kind::Graphic || kind == Step::Kind::Sprite)
                                            ? hiding->Judge(static_cast<std::size_t>(index), region, masks > 0, hole)
                                            : Hiding::Verdict::Shown;
        if (verdict == Hiding::Verdict::Hidden)
            return;
        if (verdict == Hiding::Verdict::Holed)
            recording.Play(recorded[index].Calls, painter, hole);
        else
            recording.Play(recorded[index].Calls, painter);
    });
}

void PlayBackdrop(const Affine& worldToDevice, Painter& painter)
{
    painter.Fill({Inherited{}.Window}, worldToDevice, Paint::Solid(Backdrop));
}

// The backdrop, unless a cover hides it, then the steps.
void PlayAll(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, const Recording& recording,
             std::size_t cover, const PixelRect& region, const Affine& worldToDevice, Painter& painter,
             const Hiding* hiding)
{
    if (cover == NoCover)
        PlayBackdrop(worldToDevice, painter);
    Play(steps, recorded, recording, cover == NoCover ? 0 : cover, steps.size(), region, painter, hiding);
}

// Keeping the screen under what changes. Most of a frame often begins as the last one did (the town, the page, the
// shade) with something that changes every frame above it, such as a halo of rays turning over most of the screen.
// The whole screen is kept as it stood after the calls shared, and pasted where the frame paints, in their place.

// What a picture painted in full would be made of, call by call, and the places between its steps at which painting
// can be taken up again: outside every mask, so that no clip is open there.
struct Outline
{
    std::vector<PictureMemory::Call> Calls;
    std::vector<PictureMemory::Place> Places;
    // The step at each place.
    std::vector<std::size_t> Steps;
};

long long Overlap(const PixelRect& reach, const std::vector<PixelRect>& regions)
{
    long long area = 0;
    for (const PixelRect& region : regions)
        area += reach.Intersection(region).Area();
    return area;
}

Outline OutlineOf(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, const Recording& recording,
                  std::size_t cover, const std::vector<PixelRect>& regions, const PixelRect& page,
                  const Affine& worldToDevice)
{
    Outline outline;
    RetainingPainter calls;
    const std::size_t first = cover == NoCover ? 0 : cover;
    PictureMemory::Place place;
    const auto mark = [&](std::size_t step) {
        place.Calls = calls.Size();
        outline.Places.push_back(place);
        outline.Steps.push_back(step);
    };
    mark(first);
    if (cover == NoCover) {
        PlayBackdrop(worldToDevice, calls);
        place.Cost += Overlap(page, regions);
        place.WholeCost += page.Area();
        mark(first);
    }
    int masks = 0;
    EachPlayed(steps, recorded, first, steps.size(), page, [&](int index) {
        const Step::Kind kind = steps[index].What;
        if (masks == 0)
            mark(index);
        masks += kind == Step::Kind::BeginMask ? 1 : kind == Step::Kind::EndMask ? -1 : 0;
        recording.Play(recorded[index].Calls, calls);
        if (kind != Step::Kind::BeginMask) {
            place.Cost += Overlap(recorded[index].Reach, regions);
            place.WholeCost += recorded[index].Reach.Intersection(page).Area();
        }
    });
    mark(steps.size());
    outline.Calls = calls.Take();
    return outline;
}

// Paints where the frame paints, over the copy of the screen kept, where that saves painting what it shares with the
// last frame; and keeps the copy up to date for the next. False when the frame is to be painted as if nothing were
// kept.
bool PaintOverKept(const std::vector<Step>& steps, const std::vector<Recorded>& recorded, const Recording& recording,
                   std::size_t cover, const std::vector<PixelRect>& regions, bool whole, Bitmap& target,
                   const Affine& worldToDevice, const Hiding& hiding, Painter& painter)
{
    const PixelRect page{0, 0, target.Width(), target.Height()};
    long long area = 0;
    for (const PixelRect& region : regions)
        area += region.Area();
    Outline outline = OutlineOf(steps, recorded, recording, cover, regions, page, worldToDevice);
    PictureMemory& memory = Global<PictureMemory>();
    const PictureMemory::Plan plan =
        memory.Choose(std::move(outline.Calls), outline.Places, area, target.Width(), target.Height());
    if (plan.Resume == 0)
        return false;

    Raster& copy = memory.Copy();
    const std::size_t resume = outline.Steps[plan.Resume];
    if (plan.PaintFrom) {
        const std::size_t from = *plan.PaintFrom;
        const auto onto = Painter::On(copy.Ink);
        if (from == 0 && cover == NoCover)
            PlayBackdrop(worldToDevice, *onto);
        // What the copy's own opaque fills hide is not painted into it; what the frame paints above the copy may move
        // and must not spoil it, so only the fills within it count.
        const Hiding within(steps, recorded, recording, resume);
        Play(steps, recorded, recording, outline.Steps[from], resume, page, *onto, &within);
        onto->Flush();
    }
    const Vec2 size{static_cast<float>(copy.Width), static_cast<float>(copy.Height)};
    for (const PixelRect& region : regions) {
        if (!whole)
            painter.PushClip({{{static_cast<float>(region.Left), static_cast<float>(region.Top)},
                               {static_cast<float>(region.Right), static_cast<float>(region.Bottom)}}},
                             Affine{});
        painter.Draw(copy, {{0, 0}, size}, Flipped({0, size.y}), Paint{});
        Play(steps, recorded, recording, resume, steps.size(), region, painter, &hiding);
        if (!whole)
            painter.PopClip();
    }
    return true;
}

void Compare(const Bitmap& drawn, const Bitmap& whole)
{
    PixelRect differing;
    long long count = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x)
            if (drawn.Row(y)[x] != whole.Row(y)[x]) {
                ++count;
                differing = differing.Union({x, y, x + 1, y + 1});
            }
    if (count > 0)
        Log::Fault(fmt::format("A picture drawn where it changed differs from the same drawn in full: {} pixels, from "
                               "({}, {}) to ({}, {})",
                               count, differing.Left, differing.Top, differing.Right, differing.Bottom));
}

} // namespace

void LastPicture::Forget()
{
    _width = _height = 0;
    _marks.clear();
    _painted.clear();
}

bool Draw(Bitmap& target, Quality quality, LastPicture* last)
{
    const Vec2 size{static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    // One scale for both axes, or text and art would be resampled for the sake of half a pixel.
    const float scale = std::max(size.x / Screen::Width, size.y / Screen::Height);
    const Affine worldToDevice = Flipped(size * 0.5f, Vec2{scale});
    auto painter = Painter::On(target);
    const PixelRect page{0, 0, target.Width(), target.Height()};
    // Everything is recorded first, with the clips of the masks on the painter, so that it is what a drawing in full
    // would draw; then played only where it differs from the last picture.
    Recording recording(*painter, page);
    DrawContext context{recording, scale, quality == Quality::Moving};
    RasterWorkers::Shared().BeginFrame();

    const std::vector<Step> steps = Flattener().Run();
    std::vector<Recorded> recorded(steps.size());
    std::vector<int> masks;
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        const Step& step = steps[index];
        if (step.Look.Alpha < Invisible)
            continue;
        const int begin = recording.Size();
        switch (step.What) {
        case Step::Kind::Graphic: {
            Appearance look = step.Look;
            look.ToDevice = worldToDevice * step.Item->GetNode().LocalToWorld();
            static_cast<Graphic*>(step.Item)->Draw(context, look);
            break;
        }
        case Step::Kind::Sprite:
            static_cast<SpriteRenderer*>(step.Item)->Draw(context, worldToDevice * step.Item->GetNode().LocalToWorld());
            break;
        case Step::Kind::BeginMask:
            recording.PushClip(step.Look.Clip->Shape(), worldToDevice * step.Look.Clip->GetNode().LocalToWorld());
            masks.push_back(index);
            break;
        case Step::Kind::EndMask:
            recording.PopClip();
            recorded[masks.back()].End = index;
            masks.pop_back();
            break;
        }
        Recorded& own = recorded[index];
        own.Calls = {begin, recording.Size()};
        own.Reach = step.What == Step::Kind::BeginMask ? recording.ClipReach() : recording.Reach(own.Calls);
    }

    const std::size_t cover = FindCover(steps, worldToDevice, size);
    // What a cover hides cannot change the picture.
    std::vector<LastPicture::Mark> marks;
    for (std::size_t index = cover == NoCover ? 0 : cover; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const Recorded& own = recorded[index];
        if ((step.What == Step::Kind::Graphic || step.What == Step::Kind::Sprite) && !own.Reach.IsEmpty())
            marks.push_back({step.Item, recording.Digest(own.Calls), own.Reach, recording.Samples(own.Calls)});
    }

    const bool whole =
        !last || quality == Quality::Still || last->_width != target.Width() || last->_height != target.Height();
    std::vector<PixelRect> regions =
        whole ? std::vector{page} : Regions(Bands(Changes(last->_marks, marks), marks, page), page);
    const Hiding hiding(steps, recorded, recording);
    const bool pasted = !regions.empty() && PaintOverKept(steps, recorded, recording, cover, regions, whole, target,
                                                          worldToDevice, hiding, *painter);
    for (const PixelRect& region : pasted ? std::vector<PixelRect>{} : regions) {
        if (!whole)
            painter->PushClip({{{static_cast<float>(region.Left), static_cast<float>(region.Top)},
                                {static_cast<float>(region.Right), static_cast<float>(region.Bottom)}}},
                              Affine{});
        PlayAll(steps, recorded, recording, cover, region, worldToDevice, *painter, &hiding);
        if (!whole)
            painter->PopClip();
    }

    painter.reset();
    if (last) {
        // The picture in full plays everything, hidden or not.
        if (last->Verify && (!whole || pasted || !hiding.Empty()) && !regions.empty()) {
            Bitmap full(target.Width(), target.Height());
            const auto fullPainter = Painter::On(full);
            PlayAll(steps, recorded, recording, cover, page, worldToDevice, *fullPainter, nullptr);
            fullPainter->Flush();
            Compare(target, full);
        }
        last->_width = target.Width();
        last->_height = target.Height();
        last->_marks = std::move(marks);
        last->_painted = regions;
    }
    if (context.Provisional)
        Engine::RequestRedraw();
    return !context.Provisional;
}

std::vector<PlacedGraphic> CollectGraphics()
{
    std::vector<PlacedGraphic> graphics;
    for (const Step& step : Flattener().Run()) {
        if (step.What != Step::Kind::Graphic)
            continue;
        auto* graphic = static_cast<Graphic*>(step.Item);
        const Rect seen = step.Window.Intersection(graphic->GetNode().WorldRect());
        if (!seen.IsEmpty())
            graphics.push_back({graphic,
                                {Screen::FromWorld(seen.Min), Screen::FromWorld(seen.Max)},
                                step.Look.Alpha,
                                step.Touchable && graphic->Touchable()});
    }
    return graphics;
}

Node* HitTest(Vec2 screenPoint)
{
    const Vec2 point = Screen::ToWorld(screenPoint);
    const std::vector<Step> steps = Flattener().Run();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!step->Touchable || !step->Window.Contains(point))
            continue;
        const bool catches = step->What == Step::Kind::Graphic && static_cast<Graphic*>(step->Item)->Touchable();
        if (catches && step->Item->GetNode().ContainsWorldPoint(point) &&
            PassesFilters(step->Item->GetNode(), screenPoint))
            return &step->Item->GetNode();
    }
    return nullptr;
}

Node* HitTest(const std::vector<PlacedGraphic>& graphics, Vec2 screenPoint)
{
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (!placed->Touchable || !placed->Visible.Contains(screenPoint))
            continue;
        Node& node = placed->Item->GetNode();
        if (node.ContainsWorldPoint(Screen::ToWorld(screenPoint)) && PassesFilters(node, screenPoint))
            return &node;
    }
    return nullptr;
}

} // namespace Quorvel::Host::Renderer
