#pragma once

#include "host/draw/frame/PictureMemory.h"
#include "host/draw/frame/PixelRegion.h"
#include "host/draw/frame/Recording.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Host {

/// One graphic's calls in a frame's recording.
struct FrameItem
{
    /// What it is, to know it again in the next frame.
    const void* Item = nullptr;
    Recording::Span Calls;
    /// Whether it begins with no mask open, where painting can be taken up over a kept copy of the screen.
    bool Outside = false;
};

/// What the last picture in a bitmap was made of, kept beside the bitmap, so that the next picture need only be painted
/// where it differs.
class LastPicture
{
public:
    /// Paints each picture that painted anything once more in full, with nothing left out, and logs a fault where the
    /// two differ. Slow; for checking.
    bool Verify = false;

    /// Where the last picture was painted; the whole bitmap when it was painted in full, nothing when nothing changed.
    const std::vector<PixelRect>& Painted() const { return _painted; }
    /// For when the bitmap no longer holds the last picture.
    void Forget();

private:
    friend class FramePlan;

    // One graphic that shows.
    using Mark = PictureMemory::Mark;

    int _width = 0;
    int _height = 0;
    std::vector<Mark> _marks;
    std::vector<PixelRect> _painted;
};

/// Decides what each call of a frame paints, and has the painter paint just that. What differs from the last picture
/// gives the pixels to paint; where the frame begins as the last did, a kept copy of the screen supplies those calls;
/// then one pass from the front to the back gives each call its part of the pixels to paint, less what opaque calls in
/// front of it hide. The painter's pixels do not depend on the clip, so a call may be cut anywhere.
class FramePlan
{
public:
    /// Paints the recorded frame onto the painter of the target; in full when `whole`, or when there is no last
    /// picture of the same size.
    static void Paint(const Recording& recording, const std::vector<FrameItem>& items, Bitmap& target, Painter& painter,
                      LastPicture* last, bool whole);

private:
    // How a call is painted.
    struct Part
    {
        enum class How : std::uint8_t
        {
            Skip,
            Whole,
            // Under the clip, if any, with a hole of each of its pieces.
            Holed,
            // Under a clip of each of its pieces in turn.
            Pieces
        };
        How Way = How::Skip;
        int First = 0;
        int Count = 0;
        PixelRect Clip;
    };

    FramePlan(const Recording& recording, PixelRect page);

    std::vector<bool> Showing(const std::vector<FrameItem>& items, std::size_t end);
    void Pass(int begin, int end, const PixelRegion& painted);
    Part Cut(const PixelRect& reach, const PixelRegion& painted);
    void Hide(const PixelRect& rect);
    bool Hidden(const PixelRect& rect) const;
    // Whether two calls are painted where the same pixels are, under the same clips of the plan's.
    bool AlikeParts(const Part& one, const Part& other) const;
    // Whether a part is painted in one go: whole, or once through its holes, not piece by piece.
    static bool OnePass(const Part& part) { return part.Way == Part::How::Whole || part.Way == Part::How::Holed; }
    // Whether the call is a fill painted as `like` is, among those before `end`.
    bool FillsAlike(int index, int end, const Part& like) const;
    // The fill that the picture drawn by the call may be put on with, or 0.
    int FillOnPicture(int index, int end) const;
    void Play(int begin, int end, Painter& painter) const;
    template <class PaintIt>
    void Under(const Part& part, Painter& painter, PaintIt&& paint) const;
    std::vector<PictureMemory::Place> Places(const std::vector<FrameItem>& items, const std::vector<bool>& showing,
                                             const PixelRegion& painted) const;
    void PaintOverCopy(Raster& copy, int from, int begin, const PixelRegion& painted, Painter& painter);
    bool Mend(PictureMemory& memory, const std::vector<FrameItem>& items, const std::vector<std::uint64_t>& digests,
              const std::vector<PictureMemory::Place>& places, long long area);
    std::vector<PictureMemory::Mark> MarksOf(const std::vector<FrameItem>& items,
                                             const std::vector<bool>& showing) const;
    std::vector<PictureMemory::Mark> Marks(const std::vector<FrameItem>& items, std::size_t end);

    const Recording& _recording;
    PixelRect _page;
    std::vector<Part> _parts;
    std::vector<PixelRect> _pieces;
    // For each clip, the call that ends it.
    std::vector<int> _ends;
    // What the calls in front of the one being planned hide.
    PixelRegion _hidden;
};

} // namespace Quorvel::Host
