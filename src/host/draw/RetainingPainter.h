#pragma once

#include "host/draw/PainterCall.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Host {

/// What one picture leaves for the next: the calls that painted it, and a copy of how it stood after those of them
/// that it shared with the picture before.
class PictureMemory
{
public:
    /// Keeps the room of the copy, for the next.
    void Forget();
    /// Gives the room back too.
    void Release();

private:
    friend class RetainingPainter;

    struct Call : PainterCall
    {
        std::uint64_t RasterId = 0;

        bool operator==(const Call& other) const = default;
    };

    std::vector<Call> _calls;
    /// The target after the first `_kept` calls, unclipped.
    Raster _copy;
    std::size_t _kept = 0;
};

/// Paints through another painter onto a bitmap, for a picture that begins by covering all of it, so that what stood
/// there before cannot show. As long as the calls are those that the last picture began with, up to the copy it kept,
/// it leaves them out and puts the copy in their place. A still loading screen then costs a copy.
class RetainingPainter final : public Painter
{
public:
    /// All three must outlive it.
    RetainingPainter(Painter& inner, const Bitmap& target, PictureMemory& memory);

    void Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint) override;
    void Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint) override;
    void Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color) override;
    void Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint) override;

    void PushClip(const RoundedRect& shape, const Affine& toDevice) override;
    void PushHole(const RoundedRect& shape, const Affine& toDevice) override;
    void PopClip() override;
    bool CanShow(Rect rect, const Affine& toDevice) const override { return _inner.CanShow(rect, toDevice); }
    void Flush() override { _inner.Flush(); }

    /// Keeps what the next picture may be spared. False when this one parted from the last before the copy, so that
    /// it is not whole and has to be painted again.
    bool Finish();

private:
    using Call = PictureMemory::Call;

    // True when the call is to be painted.
    bool Take(const PainterCall& made, std::uint64_t rasterId = 0);
    void PutCopy();
    void KeepCopy();

    Painter& _inner;
    const Bitmap& _target;
    PictureMemory& _memory;
    std::vector<Call> _calls;
    int _clips = 0;
    // Whether every call so far was the same as the last picture's.
    bool _same = true;
    bool _broken = false;
    std::size_t _kept;
};

} // namespace Quorvel::Host
