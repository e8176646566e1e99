/*
 * Compares the calls of a picture, one by one as they come, with those of the last. Those that
 * match and lie before the kept copy are left out, and the copy is drawn once in their place; the
 * rest go on to the inner painter. PictureMemory carries calls and copy from picture to picture,
 * and Finish stores them there, so each painter serves a single picture.
 */
#include "host/draw/RetainingPainter.h"

#include <algorithm>

namespace Quorvel::Host {

void PictureMemory::Forget()
{
    _calls.clear();
    _kept = 0;
}

void PictureMemory::Release()
{
    Forget();
    _copy = Raster();
}

RetainingPainter::RetainingPainter(Painter& inner, const Bitmap& target, PictureMemory& memory)
    : _inner(inner), _target(target), _memory(memory)
{
    // A copy of another size could not stand in for this target; width 0 means there is none yet.
    if (_memory._copy.Width != 0 && (_memory._copy.Width != target.Width() || _memory._copy.Height != target.Height()))
        _memory.Release();
    _kept = _memory._kept;
}

void RetainingPainter::Fill(const RoundedRect& shape, const Affine& toDevice, const Paint& paint)
{
    if (Take({.What = Call::Kind::Fill, .Shape = shape, .ToDevice = toDevice, .Colors = paint}))
        _inner.Fill(shape, toDevice, paint);
}

void RetainingPainter::Stroke(const RoundedRect& shape, float width, const Affine& toDevice, const Paint& paint)
{
    if (Take({.What = Call::Kind::Stroke, .Shape = shape, .ToDevice = toDevice, .Colors = paint, .Amount = width}))
        _inner.Stroke(shape, width, toDevice, paint);
}

void RetainingPainter::Shadow(const RoundedRect& shape, float blur, const Affine& toDevice, Color color)
{
    if (Take({.What = Call::Kind::Shadow,
              .Shape = shape,
              .ToDevice = toDevice,
              .Colors = Paint::Solid(color),
              .Amount = blur}))
        _inner.Shadow(shape, blur, toDevice, color);
}

void RetainingPainter::Draw(const Raster& raster, Rect frame, const Affine& toDevice, const Paint& tint)
{
    if (Take({.What = Call::Kind::Draw, .Shape = {frame}, .ToDevice = toDevice, .Colors = tint}, raster.Id))
        _inner.Draw(raster, frame, toDevice, tint);
}

// Clips are kept even where nothing is painted, so that the painter answers CanShow as it should.
void RetainingPainter::PushClip(const RoundedRect& shape, const Affine& toDevice)
{
    Take({.What = Call::Kind::PushClip, .Shape = shape, .ToDevice = toDevice});
    _inner.PushClip(shape, toDevice);
    ++_clips;
}

void RetainingPainter::PushHole(const RoundedRect& shape, const Affine& toDevice)
{
    Take({.What = Call::Kind::PushHole, .Shape = shape, .ToDevice = toDevice});
    _inner.PushHole(shape, toDevice);
    ++_clips;
}

void RetainingPainter::PopClip()
{
    // Taken while the clip still counts as open, so a copy is not made at the call that closes it.
    Take({.What = Call::Kind::PopClip});
    _inner.PopClip();
    --_clips;
}

bool RetainingPainter::Take(const PainterCall& made, std::uint64_t rasterId)
{
    const Call call{made, rasterId};
    const std::size_t index = _calls.size();
    _calls.push_back(call);
    if (_broken)
        return false;
    // With 6 calls kept, calls 0 to 5 are left out and call 6 brings the copy, before it is itself
    // painted or found to differ.
    if (_same && index == _memory._kept && index > 0)
        PutCopy();
    if (_same && index < _memory._calls.size() && _memory._calls[index] == call)
        return index >= _memory._kept;
    if (_same) {
        _same = false;
        // What the copy showed is no longer what is wanted, and what was left out cannot be had back.
        if (index < _memory._kept) {
            _broken = true;
            return false;
        }
        // Parting at call 8 with 6 kept makes the copy cover 8. Inside a clip none is made, since
        // putting it back there would cut it off.
        if (index > _memory._kept && _clips == 0)
            KeepCopy();
    }
    return true;
}

bool RetainingPainter::Finish()
{
    // It ended while still matching, but the copy shows calls that this picture does not have.
    if (!_broken && _same && _calls.size() < _memory._kept)
        _broken = true;
    if (_broken) {
        // With no calls to match, the next attempt paints everything from its first call on.
        _memory.Forget();
        return false;
    }
    // No further call came to bring the copy, so it is put in here.
    if (_same && _calls.size() == _memory._kept && _memory._kept > 0)
        PutCopy();
    // The same picture as the last, with nothing kept yet: the next may be the same again.
    if (_same && _memory._kept == 0 && !_calls.empty() && _clips == 0)
        KeepCopy();
    _memory._calls = std::move(_calls);
    _memory._kept = _kept;
    return true;
}

void RetainingPainter::PutCopy()
{
    const Raster& copy = _memory._copy;
    const Vec2 size{static_cast<float>(copy.Width), static_cast<float>(copy.Height)};
    // The frame has y up and the target y down: at height 100, the frame's top at y 100 lands on
    // row 0.
    _inner.Draw(copy, {{0, 0}, size}, Flipped({0, size.y}), Paint{});
}

void RetainingPainter::KeepCopy()
{
    _inner.Flush();
    Raster& copy = _memory._copy;
    if (copy.Width != _target.Width() || copy.Height != _target.Height()) {
        copy.Ink = Bitmap(_target.Width(), _target.Height());
        copy.Width = _target.Width();
        copy.Height = _target.Height();
        copy.Opaque = true;
    }
    std::ranges::copy(_target.Pixels(), copy.Ink.Pixels().begin());
    // When called from Take, the list already ends with the call that differed, which is not
    // painted yet and must not count.
    _kept = _calls.size() - (_same ? 0 : 1);
}

} // namespace Quorvel::Host
