#include "host/draw/frame/FramePlan.h"

#include "host/base/Global.h"
#include "host/base/Log.h"
#include "host/draw/frame/PictureMemory.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace Quorvel::Host {

namespace {

using Kind = PainterCall::Kind;

constexpr std::size_t MostRegions = 4;
// What a clip costs the painter, in pixels painted: rectangles are painted apart only when they lie far apart, and a
// call is cut only where that leaves out more.
constexpr long long ClipCost = 64 * 64;
constexpr std::size_t MostHiders = 8;
constexpr std::size_t MostPieces = 8;

RoundedRect Box(const PixelRect& rect)
{
    return {{{static_cast<float>(rect.Left), static_cast<float>(rect.Top)},
             {static_cast<float>(rect.Right), static_cast<float>(rect.Bottom)}}};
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

// The last call that paints the whole page opaque, or 0 when none.
std::size_t Cover(const Recording& recording, const PixelRect& page)
{
    for (int index = recording.Size() - 1; index > 0; --index)
        if (std::ranges::any_of(recording[index].Hides,
                                [&](const PixelRect& hides) { return hides.Intersection(page) == page; }))
            return static_cast<std::size_t>(index);
    return 0;
}

// How many of the graphics come before the first `calls` of the frame's `size`, where a graphic begins there or the
// frame ends; 0 where they end inside a graphic, or there are none.
std::size_t GraphicsBefore(const std::vector<FrameItem>& items, std::size_t calls, int size)
{
    if (calls == 0)
        return 0;
    if (calls == static_cast<std::size_t>(size))
        return items.size();
    const auto begins =
        std::ranges::find(items, static_cast<int>(calls), [](const FrameItem& item) { return item.Calls.Begin; });
    return begins == items.end() ? 0 : static_cast<std::size_t>(begins - items.begin());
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
        Log::Fault(fmt::format("A picture painted where it changed differs from the same painted in full: {} pixels, "
                               "from ({}, {}) to ({}, {})",
                               count, differing.Left, differing.Top, differing.Right, differing.Bottom));
}

} // namespace

void LastPicture::Forget()
{
    _width = _height = 0;
    _marks.clear();
    _painted.clear();
}

FramePlan::FramePlan(const Recording& recording, PixelRect page)
    : _recording(recording), _page(page), _parts(recording.Size()), _ends(recording.Size(), 0)
{
}

bool FramePlan::Hidden(const PixelRect& rect) const
{
    return _hidden.Contains(rect);
}

void FramePlan::Hide(const PixelRect& rect)
{
    _hidden.Add(rect);
    // Kept few, the largest: leaving one out only paints more.
    _hidden.Inward(MostHiders);
}

// Front to back: what shows of each graphic, outside what the graphics in front of it hide. One hidden whole cannot
// change the picture.
std::vector<bool> FramePlan::Showing(const std::vector<FrameItem>& items, std::size_t end)
{
    _hidden = {};
    std::vector<bool> showing(end, false);
    for (std::size_t index = end; index-- > 0;) {
        const FrameItem& item = items[index];
        const PixelRect reach = _recording.Reach(item.Calls);
        showing[index] = !reach.IsEmpty() && !Hidden(reach);
        for (int call = item.Calls.End; call-- > item.Calls.Begin;)
            for (const PixelRect& hides : _recording[call].Hides)
                if (!hides.IsEmpty())
                    Hide(hides);
    }
    return showing;
}

// What a call that reaches so far paints of the painted pixels. Less what opaque calls in front of it hide, where
// leaving that out pays: as one rectangle with holes, which the painter paints in one go, or else as pieces.
FramePlan::Part FramePlan::Cut(const PixelRect& reach, const PixelRegion& painted)
{
    if (!painted.Overlaps(reach))
        return {};
    // Most calls lie inside what is painted, with nothing in front that hides any of them.
    if (!_hidden.Overlaps(reach) && painted.Contains(reach))
        return {.Way = Part::How::Whole};
    PixelRegion shows = painted.Intersection(reach);
    if (shows.IsEmpty() || Hidden(shows.Bounds()))
        return {};
    const bool single = shows.Rects().size() == 1;
    const PixelRect outer = single ? shows.Rects().front() : PixelRect{};
    const int first = static_cast<int>(_pieces.size());
    for (const PixelRect& hider : _hidden.Rects()) {
        if (shows.IsEmpty())
            break;
        if (!shows.Overlaps(hider))
            continue;
        PixelRegion left = shows;
        left.Subtract(hider);
        if (left.IsEmpty() || (shows.Area() - left.Area() >= ClipCost && left.Rects().size() <= MostPieces)) {
            shows = std::move(left);
            if (single)
                _pieces.push_back(hider.Intersection(outer));
        }
    }
    // All it reaches, in however many pieces.
    if (shows.IsEmpty() || shows.Area() == reach.Area()) {
        _pieces.resize(first);
        return {.Way = shows.IsEmpty() ? Part::How::Skip : Part::How::Whole};
    }
    if (single)
        return {.Way = Part::How::Holed,
                .First = first,
                .Count = static_cast<int>(_pieces.size()) - first,
                .Clip = outer == reach ? PixelRect{} : outer};
    _pieces.insert(_pieces.end(), shows.Rects().begin(), shows.Rects().end());
    return {.Way = Part::How::Pieces, .First = first, .Count = static_cast<int>(shows.Rects().size())};
}

// Front to back over the calls of the span, each given its part of the painted pixels.
void FramePlan::Pass(int begin, int end, const PixelRegion& painted)
{
    _hidden = {};
    _pieces.clear();
    // For each clip open, the call that ends it and whether anything inside it is painted.
    std::vector<std::pair<int, bool>> clips;
    bool covered = painted.IsEmpty();
    for (int index = end; index-- > begin;) {
        const Recording::Call& call = _recording[index];
        if (call.What == Kind::PopClip) {
            clips.emplace_back(index, false);
            continue;
        }
        if (call.What == Kind::PushClip || call.What == Kind::PushHole) {
            if (clips.empty()) {
                _parts[index] = {.Way = Part::How::Whole};
                continue;
            }
            const auto [pop, used] = clips.back();
            clips.pop_back();
            _ends[index] = pop;
            _parts[index] = _parts[pop] = {.Way = used ? Part::How::Whole : Part::How::Skip};
            if (used && !clips.empty())
                clips.back().second = true;
            continue;
        }
        _parts[index] = covered ? Part{} : Cut(call.Reach, painted);
        if (_parts[index].Way != Part::How::Skip && !clips.empty())
            clips.back().second = true;
        for (const PixelRect& hides : call.Hides)
            if (!covered && !hides.IsEmpty() && painted.Overlaps(hides)) {
                Hide(hides);
                covered = std::ranges::all_of(painted.Rects(), [&](const PixelRect& rect) { return Hidden(rect); });
            }
    }
}

// Run for every call played: a function object holding the lambda asked the heap for room each time.
template <class PaintIt>
void FramePlan::Under(const Part& part, Painter& painter, PaintIt&& paint) const
{
    switch (part.Way) {
    case Part::How::Skip:
        break;
    case Part::How::Whole:
        paint();
        break;
    case Part::How::Holed:
        if (!part.Clip.IsEmpty())
            painter.PushClip(Box(part.Clip), Affine{});
        for (int piece = part.First; piece < part.First + part.Count; ++piece)
            painter.PushHole(Box(_pieces[piece]), Affine{});
        paint();
        for (int piece = part.First; piece < part.First + part.Count; ++piece)
            painter.PopClip();
        if (!part.Clip.IsEmpty())
            painter.PopClip();
        break;
    case Part::How::Pieces:
        for (int piece = part.First; piece < part.First + part.Count; ++piece) {
            painter.PushClip(Box(_pieces[piece]), Affine{});
            paint();
            painter.PopClip();
        }
        break;
    }
}

bool FramePlan::AlikeParts(const Part& one, const Part& other) const
{
    if (one.Way != other.Way)
        return false;
    if (one.Way == Part::How::Whole || one.Way == Part::How::Skip)
        return true;
    return one.Clip == other.Clip && one.Count == other.Count &&
           std::equal(_pieces.begin() + one.First, _pieces.begin() + one.First + one.Count,
                      _pieces.begin() + other.First);
}

bool FramePlan::FillsAlike(int index, int end, const Part& like) const
{
    return index < end && _recording[index].What == Kind::Fill && AlikeParts(_parts[index], like);
}

int FramePlan::FillOnPicture(int index, int end) const
{
    const Part& part = _parts[index];
    if (FillsAlike(index + 1, end, part))
        return index + 1;
    // A picture that covers its box comes under a clip of the box, which a fill inside the box need not be under.
    if (index == 0 || !FillsAlike(index + 2, end, part) || _recording[index - 1].What != Kind::PushClip ||
        _ends[index - 1] != index + 1)
        return 0;
    const Recording::Call& clip = _recording[index - 1];
    const PixelRect& reach = _recording[index + 2].Reach;
    const Rect box = clip.ToDevice.Bounds(clip.Shape.Bounds);
    const bool upright = clip.ToDevice.X.y == 0 && clip.ToDevice.Y.x == 0;
    return upright && clip.Shape.Radii == CornerRadii{0} && box.Min.x <= static_cast<float>(reach.Left) &&
                   box.Min.y <= static_cast<float>(reach.Top) && box.Max.x >= static_cast<float>(reach.Right) &&
                   box.Max.y >= static_cast<float>(reach.Bottom)
               ? index + 2
               : 0;
}

void FramePlan::Play(int begin, int end, Painter& painter) const
{
    for (int index = begin; index < end; ++index) {
        const Recording::Call& call = _recording[index];
        const Part& part = _parts[index];
        if (call.What == Kind::PushClip || call.What == Kind::PushHole) {
            if (part.Way == Part::How::Skip)
                index = _ends[index];
            else
                _recording.Play({index, index + 1}, painter);
            continue;
        }
        // A picture with a fill over it, both painted where the same pixels are, under the same clips, the painter may
        // put on in one pass: as a shade over a pasted screen with a popup's panel cut out of both.
        if (call.What == Kind::Draw && OnePass(part)) {
            const int fill = FillOnPicture(index, end);
            bool together = false;
            if (fill > 0)
                Under(part, painter, [&] {
                    together = painter.DrawThenFill(*call.Picture, call.Shape.Bounds, call.ToDevice, call.Colors,
                                                    _recording[fill].Shape, _recording[fill].ToDevice,
                                                    _recording[fill].Colors);
                });
            if (together) {
                _recording.Play({index + 1, fill}, painter);
                index = fill;
                continue;
            }
        }
        Under(part, painter, [&] { _recording.Play({index, index + 1}, painter); });
    }
}

// Where painting can be taken up over the kept copy of the screen, and what the calls before each place cost.
std::vector<PictureMemory::Place> FramePlan::Places(const std::vector<FrameItem>& items,
                                                    const std::vector<bool>& showing, const PixelRegion& painted) const
{
    std::vector<PictureMemory::Place> places{{}};
    PictureMemory::Place place;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const FrameItem& item = items[index];
        if (item.Outside && static_cast<std::size_t>(item.Calls.Begin) > places.back().Calls) {
            place.Calls = static_cast<std::size_t>(item.Calls.Begin);
            places.push_back(place);
        }
        if (showing[index]) {
            const PixelRect reach = _recording.Reach(item.Calls);
            for (const PixelRect& rect : painted.Rects())
                place.Cost += reach.Intersection(rect).Area();
            place.WholeCost += reach.Intersection(_page).Area();
        }
    }
    place.Calls = static_cast<std::size_t>(_recording.Size());
    if (place.Calls > places.back().Calls)
        places.push_back(place);
    return places;
}

// Plans and paints the calls from `begin` on over the copy, pasted as the backmost of them where nothing in front hides
// it; first brings the copy up from `from`, when given, with what its own opaque calls hide left out of it.
void FramePlan::PaintOverCopy(Raster& copy, int from, int begin, const PixelRegion& painted, Painter& painter)
{
    if (from >= 0) {
        Pass(from, begin, PixelRegion(_page));
        const auto onto = Painter::On(copy.Ink);
        Play(from, begin, *onto);
        onto->Flush();
    }
    Pass(begin, _recording.Size(), painted);
    const Vec2 size{static_cast<float>(copy.Width), static_cast<float>(copy.Height)};
    const Part paste = Cut(_page, painted);
    // A shade over what is pasted goes on with it, through the same holes where a popup in front hides both.
    if (OnePass(paste) && FillsAlike(begin, _recording.Size(), paste)) {
        bool together = false;
        Under(paste, painter, [&] {
            together =
                painter.DrawThenFill(copy, {{0, 0}, size}, Flipped({0, size.y}), Host::Paint{}, _recording[begin].Shape,
                                     _recording[begin].ToDevice, _recording[begin].Colors);
        });
        if (together) {
            Play(begin + 1, _recording.Size(), painter);
            return;
        }
    }
    Under(paste, painter, [&] { painter.Draw(copy, {{0, 0}, size}, Flipped({0, size.y}), Host::Paint{}); });
    Play(begin, _recording.Size(), painter);
}

// The marks of the graphics that `Showing` says show.
std::vector<PictureMemory::Mark> FramePlan::MarksOf(const std::vector<FrameItem>& items,
                                                    const std::vector<bool>& showing) const
{
    std::vector<PictureMemory::Mark> marks;
    for (std::size_t index = 0; index < showing.size(); ++index)
        if (showing[index])
            marks.push_back(
                {items[index].Item, _recording.Digest(items[index].Calls), _recording.Reach(items[index].Calls)});
    return marks;
}

// The graphics of the first `end` that show among them: a copy of them holds what lies beneath the graphics above.
std::vector<PictureMemory::Mark> FramePlan::Marks(const std::vector<FrameItem>& items, std::size_t end)
{
    return MarksOf(items, Showing(items, end));
}

// Where the graphics the copy holds still lie beneath the one they lay beneath before, or below the one that was the
// topmost of them, brings the copy up to them by painting it again only where they differ: a change among them then
// costs its own pixels, not the whole copy. It is done where that and a paste cost less than painting those graphics
// where the frame is painted. True when the copy holds what it held, call for call, and what it knows of them stands.
bool FramePlan::Mend(PictureMemory& memory, const std::vector<FrameItem>& items,
                     const std::vector<std::uint64_t>& digests, const std::vector<PictureMemory::Place>& places,
                     long long area)
{
    Raster& copy = memory.Copy();
    if (memory.Kept() == 0 || memory.Items().empty() || copy.Width != _page.Width() || copy.Height != _page.Height())
        return false;
    // Where the graphic above them has gone, as a popup closing over them, the topmost of them still tells.
    auto above = std::ranges::find(items, memory.Above(), &FrameItem::Item);
    std::size_t kept = 0;
    if (above != items.end() && above->Outside) {
        kept = static_cast<std::size_t>(above->Calls.Begin);
    } else if (const auto top = std::ranges::find(items, memory.Top(), &FrameItem::Item); top != items.end()) {
        above = top + 1;
        kept = static_cast<std::size_t>(top->Calls.End);
    } else {
        return false;
    }
    if (memory.Begins(digests, kept))
        return true;
    const auto place = std::ranges::find(places, kept, &PictureMemory::Place::Calls);
    if (place == places.end())
        return false;
    const std::vector<PictureMemory::Mark> marks = Marks(items, static_cast<std::size_t>(above - items.begin()));
    const PixelRegion changed = PixelRegion::Around(Changes(memory.Items(), marks), MostRegions, ClipCost);
    long long cost = 0;
    for (const PictureMemory::Mark& mark : marks)
        for (const PixelRect& rect : changed.Rects())
            cost += mark.Reach.Intersection(rect).Area();
    if (cost + area > place->Cost)
        return false;
    if (!changed.IsEmpty()) {
        Pass(0, static_cast<int>(kept), changed);
        const auto onto = Painter::On(copy.Ink);
        Play(0, static_cast<int>(kept), *onto);
        onto->Flush();
    }
    memory.Mended(digests, kept);
    return false;
}

void FramePlan::Paint(const Recording& recording, const std::vector<FrameItem>& items, Bitmap& target, Painter& painter,
                      LastPicture* last, bool whole)
{
    const PixelRect page{0, 0, target.Width(), target.Height()};
    whole = whole || !last || last->_width != target.Width() || last->_height != target.Height();
    FramePlan plan(recording, page);

    const std::vector<bool> showing = plan.Showing(items, items.size());
    std::vector<LastPicture::Mark> marks = plan.MarksOf(items, showing);
    const PixelRegion painted =
        whole ? PixelRegion(page) : PixelRegion::Around(Changes(last->_marks, marks), MostRegions, ClipCost);

    std::vector<std::uint64_t> digests(static_cast<std::size_t>(recording.Size()));
    for (int index = 0; index < recording.Size(); ++index)
        digests[index] = recording[index].Digest;
    PictureMemory& memory = Global<PictureMemory>();
    memory.Expect(target.Width(), target.Height());
    if (painted.IsEmpty()) {
        // What changed is hidden, as a page built beneath the loading screen: the next picture is compared with these
        // calls, so that it can keep a copy of that page when it first shows it.
        memory.Shown(std::move(digests), Cover(recording, page));
    } else {
        const std::vector<PictureMemory::Place> places = plan.Places(items, showing, painted);
        const std::size_t before = memory.Kept();
        const void* const beneath = memory.Above();
        const void* const top = memory.Top();
        const bool steady = plan.Mend(memory, items, digests, places, painted.Area());
        const PictureMemory::Plan kept = memory.Choose(std::move(digests), places, painted.Area(), target.Width(),
                                                       target.Height(), Cover(recording, page));
        if (kept.Resume > 0) {
            const int from = kept.PaintFrom ? static_cast<int>(places[kept.PaintFrom.value_or(0)].Calls) : -1;
            plan.PaintOverCopy(memory.Copy(), from, static_cast<int>(places[kept.Resume].Calls), painted, painter);
        } else {
            plan.Pass(0, recording.Size(), painted);
            plan.Play(0, recording.Size(), painter);
        }
        // What the copy holds, by graphic, for the next frame to mend it where they change.
        const std::size_t held = GraphicsBefore(items, memory.Kept(), recording.Size());
        if (held == 0) {
            memory.Holds({}, nullptr, nullptr);
        } else {
            const void* const topmost = items[held - 1].Item;
            const void* const above = held < items.size() ? items[held].Item : nullptr;
            if (!steady || memory.Kept() != before || topmost != top || above != beneath)
                memory.Holds(plan.Marks(items, held), topmost, above);
        }
    }
    painter.Flush();

    if (!last)
        return;
    if (last->Verify && !painted.IsEmpty()) {
        // The picture in full plays everything, hidden or not.
        Bitmap full(target.Width(), target.Height());
        const auto fullPainter = Painter::On(full);
        recording.Play({0, recording.Size()}, *fullPainter);
        fullPainter->Flush();
        Compare(target, full);
    }
    last->_width = target.Width();
    last->_height = target.Height();
    last->_marks = std::move(marks);
    last->_painted = painted.Rects();
}

} // namespace Quorvel::Host
