#pragma once

#include "host/draw/frame/PainterCall.h"
#include "host/draw/frame/PixelRect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quorvel::Host {

/// A painter that keeps what it is told, to be played onto another painter later, in whole or only where it can
/// show. Clips go through to the painter it stands in front of at once as well, so that `CanShow` answers as that
/// painter would: what is drawn with it is exactly what would have been drawn on that painter.
class Recording final : public Painter
{
public:
    /// One or more calls, counted from the start of the recording.
    struct Span
    {
        int Begin = 0;
        int End = 0;
    };

    explicit Recording(Painter& front, PixelRect page);

    void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) override;
    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override;
    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override;
    /// The raster must be held by a shared pointer; the recording holds it too.
    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override;
    void PushClip(const RoundedRect& shape, const Affine& toDevice) override;
    void PushHole(const RoundedRect& shape, const Affine& toDevice) override;
    void PopClip() override;
    bool CanShow(Rect rect, const Affine& toDevice) const override;
    void Flush() override { _front.Flush(); }

    /// What the recording keeps of one call.
    struct Call : PainterCall
    {
        std::shared_ptr<const Raster> Picture;
        /// The pixels it can touch, inside the clips open at the time, for what draws.
        PixelRect Reach;
        /// The pixels that it paints over whole in opaque colours, inside the clips open, as two boxes that may
        /// overlap (a rounded shape's cross between its corners): whatever was painted there before no longer shows.
        /// Empty for most calls.
        std::array<PixelRect, 2> Hides;
        /// Of the call and the clips that were open: equal digests draw the same pixels.
        std::uint64_t Digest = 0;
    };

    /// Records into the memory of calls that an earlier recording gave back.
    Recording(Painter& front, PixelRect page, std::vector<Call> room);
    /// Empties the recording and gives its calls' memory back, for the next frame's.
    std::vector<Call> TakeRoom();

    int Size() const { return static_cast<int>(_calls.size()); }
    const Call& operator[](int index) const { return _calls[index]; }
    /// The pixels that the drawing calls of a span can touch, inside the clips they were made under.
    PixelRect Reach(Span span) const;
    /// Tells apart what differs in any argument or in the clips that were open: equal spans draw the same pixels.
    std::uint64_t Digest(Span span) const;

    void Play(Span span, Painter& onto) const;

private:
    void Add(const PainterCall& made, Rect localBounds, std::shared_ptr<const Raster> picture = {});
    std::array<PixelRect, 2> HiddenBy(const Call& call, Rect localBounds) const;

    Painter& _front;
    std::vector<Call> _calls;
    std::vector<PixelRect> _clipReach;
    // The whole pixels that the clips open let through, as far as they are upright rectangles; none under any other.
    std::vector<PixelRect> _clipInside;
    std::vector<std::uint64_t> _clipDigests;
};

} // namespace Quorvel::Host
