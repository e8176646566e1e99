#include "host/draw/frame/PictureMemory.h"

#include <algorithm>

namespace Quorvel::Host {

PictureMemory::Against PictureMemory::Compare(const std::vector<std::uint64_t>& calls, std::size_t cover) const
{
    Against against;
    against.Shared = static_cast<std::size_t>(std::ranges::mismatch(calls, _calls).in1 - calls.begin());
    // Nothing beneath a cover of the whole screen shows in a copy kept above it: where both pictures have the same
    // cover, wherever it stands among their calls, they are compared from it as well.
    against.Covered =
        cover > 0 && _cover > 0 && cover < calls.size() && _cover < _calls.size() && calls[cover] == _calls[_cover];
    against.Cover = cover;
    against.LastCover = _cover;
    if (against.Covered)
        against.Above = static_cast<std::size_t>(
                            std::ranges::mismatch(calls.begin() + static_cast<std::ptrdiff_t>(cover), calls.end(),
                                                  _calls.begin() + static_cast<std::ptrdiff_t>(_cover), _calls.end())
                                .in1 -
                            calls.begin()) -
                        cover;
    return against;
}

std::size_t PictureMemory::Against::Still(std::size_t kept) const
{
    if (kept <= Shared)
        return kept;
    if (Covered && kept > LastCover && kept - LastCover <= Above)
        return kept - LastCover + Cover;
    return 0;
}

bool PictureMemory::Against::Same(std::size_t count) const
{
    return count <= Shared || (Covered && count > Cover && count - Cover <= Above);
}

PictureMemory::Plan PictureMemory::Choose(std::vector<std::uint64_t> calls, const std::vector<Place>& places,
                                          long long area, int width, int height, std::size_t cover)
{
    if (_copy.Width != 0 && (_copy.Width != width || _copy.Height != height))
        Release();
    const Against against = Compare(calls, cover);
    _kept = against.Still(_kept);
    if (_parted != SIZE_MAX)
        _parted = against.Still(_parted);
    // The last place before the picture parts from the last one, and the one the copy holds, if it still holds it.
    std::size_t parted = 0;
    std::size_t held = 0;
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (!against.Same(places[index].Calls))
            continue;
        parted = index;
        if (_kept > 0 && places[index].Calls == _kept)
            held = index;
    }
    // A paste costs about what painting the pixels once does.
    const auto saving = [&](std::size_t place) { return places[place].Cost - area; };
    const auto worth = [&](std::size_t place) { return place > 0 && places[place].Cost > Worth * area; };

    Plan plan;
    if (worth(parted)) {
        // Bringing the copy up paints the calls between over all of it. It is worth a paste more than the picture saves
        // by it, which makes it free to a picture painted in full; when a run of pictures part at the same place, the
        // next few are spared those calls too.
        const long long bringing = places[parted].WholeCost - places[held].WholeCost;
        const long long pictures = places[parted].Calls == _parted ? Payback : 1;
        if (held == parted)
            plan.Resume = parted;
        else if (bringing <= pictures * saving(parted) + area)
            plan = {parted, held};
    }
    if (plan.Resume == 0 && worth(held))
        plan.Resume = held;

    if (plan.PaintFrom) {
        if (_copy.Width != width || _copy.Height != height) {
            _copy.Ink = Room(width, height);
            _copy.Width = width;
            _copy.Height = height;
            _copy.Opaque = true;
        }
        // Its pixels change, and a painter may know a picture by its id.
        _copy.Id = NewPictureId();
        _kept = places[parted].Calls;
    } else if (held == 0) {
        _kept = 0;
    }
    _parted = places[parted].Calls;
    _calls = std::move(calls);
    _cover = cover;
    _unused = plan.Resume == 0 ? _unused + 1 : 0;
    if (_unused >= Patience && _copy.Width != 0) {
        _copy = Raster();
        _kept = 0;
    }
    if (_unused >= Patience)
        _room = {};
    return plan;
}

void PictureMemory::Expect(int width, int height)
{
    if (width == _expectedWidth && height == _expectedHeight)
        return;
    _expectedWidth = width;
    _expectedHeight = height;
    if (_copy.Width == width && _copy.Height == height)
        _room = {};
    else
        _room = std::async(std::launch::async, [width, height] { return Bitmap(width, height); });
}

Bitmap PictureMemory::Room(int width, int height)
{
    if (_room.valid()) {
        Bitmap room = _room.get();
        if (room.Width() == width && room.Height() == height)
            return room;
    }
    return {width, height};
}

void PictureMemory::Shown(std::vector<std::uint64_t> calls, std::size_t cover)
{
    const Against against = Compare(calls, cover);
    _kept = against.Still(_kept);
    if (_parted != SIZE_MAX)
        _parted = against.Still(_parted);
    if (_kept == 0) {
        _items.clear();
        _top = _above = nullptr;
    }
    _calls = std::move(calls);
    _cover = cover;
}

void PictureMemory::Holds(std::vector<Mark> items, const void* top, const void* above)
{
    _items = _kept > 0 ? std::move(items) : std::vector<Mark>{};
    _top = _kept > 0 ? top : nullptr;
    _above = _kept > 0 ? above : nullptr;
}

bool PictureMemory::Begins(const std::vector<std::uint64_t>& calls, std::size_t kept) const
{
    return kept == _kept && kept <= calls.size() && kept <= _calls.size() &&
           std::equal(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kept), _calls.begin());
}

void PictureMemory::Mended(const std::vector<std::uint64_t>& calls, std::size_t kept)
{
    // The last picture's calls above the copy stand after the new ones beneath, so that the next picture is compared
    // above the copy with what the last had there.
    std::vector<std::uint64_t> mended(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kept));
    mended.insert(mended.end(), _calls.begin() + static_cast<std::ptrdiff_t>(std::min(_kept, _calls.size())),
                  _calls.end());
    const auto moved = [&](std::size_t place) {
        return place != SIZE_MAX && place >= _kept ? place - _kept + kept : SIZE_MAX;
    };
    _cover = _cover >= _kept ? moved(_cover) : 0;
    _parted = moved(_parted);
    _calls = std::move(mended);
    _kept = kept;
    _copy.Id = NewPictureId();
}

void PictureMemory::Forget()
{
    _calls.clear();
    _cover = 0;
    _kept = 0;
    _parted = SIZE_MAX;
    _items.clear();
    _top = _above = nullptr;
}

void PictureMemory::Release()
{
    Forget();
    _copy = Raster();
}

} // namespace Quorvel::Host
