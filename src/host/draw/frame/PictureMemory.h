#pragma once

#include "host/draw/Bitmap.h"
#include "host/draw/frame/PixelRect.h"

#include <cstdint>
#include <future>
#include <optional>
#include <vector>

namespace Quorvel::Host {

/// What one picture leaves for the next: the calls that would paint it in full, and a copy of the whole screen as it
/// stood after those of them that a run of pictures began with. Where a picture begins as the last, it pastes the copy
/// where it paints instead of painting those calls again; where the graphics the copy holds change in part, the copy is
/// painted again only where they lie, and kept.
class PictureMemory
{
public:
    /// A point between a picture's calls at which painting can be taken up again, and what painting the calls before
    /// it costs, in pixels touched: where the picture is painted, and over the whole screen.
    struct Place
    {
        std::size_t Calls = 0;
        long long Cost = 0;
        long long WholeCost = 0;
    };

    /// What a picture does with the copy. Indices are into its places; the first place is its very start.
    struct Plan
    {
        /// Where painting begins, over the copy pasted where it paints; at 0, nothing is pasted.
        std::size_t Resume = 0;
        /// When the copy is to be brought up to Resume first: the place it holds, from which the calls up to Resume are
        /// to be painted onto it, over the whole of it.
        std::optional<std::size_t> PaintFrom;
    };

    /// Chooses for a picture of calls with these digests, with these places in rising order, painted over `area` pixels
    /// of a target of this size, and expects it to be followed: the calls and the copy are then the picture's. The copy
    /// is used only where pasting it saves more than it costs, and brought up to where the picture parts from the last
    /// where that costs the picture at most a paste more than it saves, or pays within a few pictures when the last
    /// parted there too. A copy that goes unused for a while is given back.
    /// `cover` is the last call that paints the whole target opaque, 0 when none.
    Plan Choose(std::vector<std::uint64_t> calls, const std::vector<Place>& places, long long area, int width,
                int height, std::size_t cover = 0);

    /// Has room for a copy of a screen of this size cleared on another thread, the first time it is told of the size,
    /// so that the picture that first keeps a copy does not clear fresh memory for it: at 1080x1920, two thousand
    /// pages.
    void Expect(int width, int height);

    /// A picture that paints nothing, since it looks as the last did, still has calls of its own, which the next is to
    /// be compared with: a page built beneath a cover, say, whose calls no longer match those of the last picture that
    /// painted. The copy is kept where these calls still begin with those it holds.
    void Shown(std::vector<std::uint64_t> calls, std::size_t cover = 0);

    /// One graphic of a picture, to know it again in the next: what it is, a digest of its calls and where they reach.
    struct Mark
    {
        const void* Item = nullptr;
        std::uint64_t Digest = 0;
        PixelRect Reach;

        bool operator==(const Mark& other) const = default;
    };

    /// What the copy holds, as the last picture left it: its graphics that show, the topmost graphic it holds and the
    /// one just above them, where the copy ends (none when it holds the whole picture). No graphics when it holds none.
    const std::vector<Mark>& Items() const { return _items; }
    const void* Top() const { return _top; }
    const void* Above() const { return _above; }
    /// Tells what the copy holds after the plan, in the picture's own terms.
    void Holds(std::vector<Mark> items, const void* top, const void* above);
    /// The copy, painted again where its graphics differ, now holds the first `kept` of the next picture's `calls`.
    void Mended(const std::vector<std::uint64_t>& calls, std::size_t kept);
    /// Whether these calls begin with those the copy holds, the first `kept` of them.
    bool Begins(const std::vector<std::uint64_t>& calls, std::size_t kept) const;
    /// The calls of the last picture that the copy holds; 0 when none.
    std::size_t Kept() const { return _kept; }

    /// The copy, as the last plan left it, to be painted on as it says.
    Raster& Copy() { return _copy; }
    const Raster& Copy() const { return _copy; }

    /// Keeps the room of the copy, for the next.
    void Forget();
    /// Gives the room back too.
    void Release();

    /// Pictures painted in a row without the copy before it is given back.
    static constexpr int Patience = 30;
    /// A copy is pasted only over calls that cost more than this many pastes.
    static constexpr long long Worth = 2;
    /// Pictures in which bringing a copy up to a place that a run of pictures part at has to pay for itself.
    static constexpr long long Payback = 4;

private:
    /// How a picture's calls stand against the last picture's.
    struct Against
    {
        std::size_t Shared = 0;
        bool Covered = false;
        std::size_t Cover = 0;
        std::size_t Above = 0;
        std::size_t LastCover = 0;

        /// Where a copy kept after so many of the last picture's calls stands among this one's, or 0 when it is
        /// spoiled.
        std::size_t Still(std::size_t kept) const;
        /// Whether the first `count` calls are the same as the last picture's.
        bool Same(std::size_t count) const;
    };
    Against Compare(const std::vector<std::uint64_t>& calls, std::size_t cover) const;
    /// Pixels for a new copy: the room made ahead when it is of this size, else fresh.
    Bitmap Room(int width, int height);

    std::vector<std::uint64_t> _calls;
    std::size_t _cover = 0;
    /// The whole screen after the first `_kept` calls, unclipped; none are kept at 0.
    Raster _copy;
    std::size_t _kept = 0;
    // Where the last picture began to differ from the one before it, as a place.
    std::size_t _parted = SIZE_MAX;
    int _unused = 0;
    std::vector<Mark> _items;
    const void* _top = nullptr;
    const void* _above = nullptr;
    std::future<Bitmap> _room;
    int _expectedWidth = 0;
    int _expectedHeight = 0;
};

} // namespace Quorvel::Host
