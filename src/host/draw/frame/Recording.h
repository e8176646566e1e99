#pragma once

#include "host/draw/frame/PainterCall.h"
#include "host/draw/frame/PixelRect.h"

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

    int Size() const { return static_cast<int>(_calls.size()); }
    /// The pixels that the drawing calls of a span can touch, inside the clips they were made under.
    PixelRect Reach(Span span) const;
    /// Whether Cairo samples what a drawing call in the span draws between pixels itself: a stretched picture, a blend
    /// turned, or a picture or shadow turned within a few degrees of upright or of a quarter turn, or under a clip that
    /// is not made of upright rectangles. Cairo places those samples by the middle of what the clip lets through, so
    /// that cut by a clip above or below, such a call may come out a shade different along the cut: it is to be painted
    /// whole. What the painter turns itself it samples by the transform alone.
    bool Samples(Span span) const;
    /// The pixels that an opaque fill in the span paints over whole, made upright with no clip open: whatever was
    /// painted there before it no longer shows. Empty when there is no such fill; the largest when there are several.
    PixelRect Hides(Span span) const;
    /// Whether a hole can be cut into what the span draws without moving a pixel outside it: the span opens no clip of
    /// its own, and draws something that the painter puts down pixel by pixel, a picture, a shadow or an upright
    /// rectangle. A curved or slanted outline is traced otherwise under a clip, and may come out a shade different
    /// anywhere along it.
    bool Cuttable(Span span) const;
    /// Where every call of the span that a hole cuts into reaches, counting only the stored part of a picture: a hole
    /// well inside this leaves each of them as large as it was, and so sampled from the same middle.
    PixelRect CutReach(Span span) const;
    /// Plays the span with a hole in what can be cut; the rest is played whole.
    void Play(Span span, Painter& onto, const PixelRect& hole) const;
    /// Tells apart what differs in any argument or in the clips that were open: equal spans draw the same pixels.
    std::uint64_t Digest(Span span) const;
    /// Of the clips open now.
    std::uint64_t ClipDigest() const { return _clipDigests.back(); }
    /// Where what is drawn now can show, as far as the upright bounds of the clips tell.
    PixelRect ClipReach() const { return _clipReach.back(); }

    void Play(Span span, Painter& onto) const;

private:
    struct Call : PainterCall
    {
        std::shared_ptr<const Raster> Picture;
        // Inside the clips open at the time, for what draws.
        PixelRect Reach;
        // The same for the stored part of a picture; for anything else its reach.
        PixelRect Ink;
        PixelRect Hides;
        std::uint64_t Digest = 0;
        ClipDependence Dependence = ClipDependence::None;
    };

    void Add(const PainterCall& made, Rect localBounds, std::shared_ptr<const Raster> picture = {});
    PixelRect HiddenBy(const Call& fill) const;
    bool Cuts(const Call& call) const;

    Painter& _front;
    std::vector<Call> _calls;
    std::vector<PixelRect> _clipReach;
    std::vector<std::uint64_t> _clipDigests;
    std::vector<bool> _softClips;
};

} // namespace Quorvel::Host
