#pragma once

#include "host/draw/Painter.h"

namespace Quorvel::Host {

/// Paints nothing, and keeps the clips of another painter. What something opaque will cover is drawn through it, so
/// that it still chooses and asks for its art as it would if it showed.
class HiddenPainter final : public Painter
{
public:
    /// The painter must outlive it.
    explicit HiddenPainter(Painter& clips) : _clips(clips) {}

    void Fill(const RoundedRect&, const Affine&, const Paint&) override {}
    void Stroke(const RoundedRect&, float, const Affine&, const Paint&) override {}
    void Shadow(const RoundedRect&, float, const Affine&, Color) override {}
    void Draw(const Raster&, Rect, const Affine&, const Paint&) override {}

    void PushClip(const RoundedRect& shape, const Affine& toDevice) override { _clips.PushClip(shape, toDevice); }
    void PushHole(const RoundedRect& shape, const Affine& toDevice) override { _clips.PushHole(shape, toDevice); }
    void PopClip() override { _clips.PopClip(); }
    bool CanShow(Rect rect, const Affine& toDevice) const override { return _clips.CanShow(rect, toDevice); }

private:
    Painter& _clips;
};

} // namespace Quorvel::Host
