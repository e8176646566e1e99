#pragma once

#include "host/draw/Bitmap.h"
#include "host/draw/frame/Recording.h"

#include <span>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace Quorvel::Host {

/// Puts the screen's picture on a desktop surface, letterboxed. Where the surface is laid out as a bitmap is across
/// the picture's whole width, the picture is drawn in the surface itself and nothing is copied; otherwise it is a
/// bitmap of its own, and only the rectangles that were painted are copied over. The window shows its picture this
/// way; the driver draws onto a surface of its own that nobody sees, so that a frame in the driver costs what it would
/// in the window.
class SurfaceCopy
{
public:
    /// The box that the picture fills on a surface of that size: the largest centred one of the screen's shape.
    static PixelRect Letterbox(int width, int height);

    SurfaceCopy() = default;
    ~SurfaceCopy();
    SurfaceCopy(const SurfaceCopy&) = delete;
    SurfaceCopy& operator=(const SurfaceCopy&) = delete;

    /// A surface of its own from now on, in the layout of a desktop's, which a picture of that size fills.
    void MakeOwnSurface(int width, int height);
    /// Someone else's surface, such as a window's, that it never frees. Another surface than the last, or one of
    /// another size, is copied whole.
    void UseSurface(SDL_Surface* surface);
    /// The next surface given is taken for a new one even if it looks the same: after the window changed size, when
    /// the old one may be gone and another made in its place.
    void ForgetSurface() { _forgotten = true; }
    /// Where the picture goes on the surface. Empty without one.
    PixelRect Box() const { return _box; }

    /// What to draw the screen into: the box's size. Its pixels may move to another surface, so hold on to the
    /// bitmap itself, never to its pixels.
    Bitmap& Picture() { return _picture; }
    /// Whether the picture is drawn in the surface itself.
    bool InPlace() const { return _picture.Borrowed(); }
    /// Whether the picture may no longer hold what was last drawn into it, since it has moved to a new surface or
    /// taken a new size; asking clears it. Then the next frame must be drawn in full.
    bool TakePictureLost() { return std::exchange(_lost, false); }

    /// The next copy clears the surface and copies the whole picture: after an expose, or when the last copy may not
    /// have reached the screen.
    void CopyWholeNext() { _whole = true; }
    /// Copies the painted rectangles of the picture into the surface, or all of it, with the bars around it cleared,
    /// when that is due; in place there is nothing to copy but the bars. Gives the rectangles of the surface that
    /// changed.
    const std::vector<PixelRect>& Copy(std::span<const PixelRect> painted);

    /// How many pixels of the box differ from the picture: for checking. Only the colour counts.
    long long CountDifferences() const;

private:
    void FreeOwnSurface();
    void PlacePicture();
    void ClearBars();
    SDL_Surface* SourceOverPicture();

    SDL_Surface* _surface = nullptr;
    /// The picture's pixels, as SDL sees them, when they are copied.
    SDL_Surface* _source = nullptr;
    bool _ownSurface = false;
    /// The pixels of a surface of its own.
    Bitmap _ownPixels;
    bool _forgotten = false;
    int _width = 0;
    int _height = 0;
    const void* _surfacePixels = nullptr;
    PixelRect _box;
    Bitmap _picture;
    bool _lost = true;
    bool _whole = true;
    std::vector<PixelRect> _changed;
};

} // namespace Quorvel::Host
