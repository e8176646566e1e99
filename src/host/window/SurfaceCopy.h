#pragma once

#include "host/draw/Bitmap.h"
#include "host/draw/frame/Recording.h"

#include <span>
#include <vector>

struct SDL_Surface;

namespace Quorvel::Host {

/// Puts the screen's picture on a desktop surface, letterboxed, copying only the rectangles that were painted. The
/// window copies onto its own surface this way; the driver onto one of its own that nobody sees, so that a frame in
/// the driver costs what it would in the window.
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
    /// Where the picture goes on the surface. Empty without one.
    PixelRect Box() const { return _box; }

    /// The next copy clears the surface and copies the whole picture: after an expose, or when the last copy may not
    /// have reached the screen.
    void CopyWholeNext() { _whole = true; }
    /// Copies the painted rectangles of the picture, which fills the box, into the surface; or all of it, with the
    /// bars around it cleared, when that is due. Gives the rectangles of the surface that changed.
    const std::vector<PixelRect>& Copy(const Bitmap& picture, std::span<const PixelRect> painted);

    /// How many pixels of the box differ from the picture: for checking. Only the colour counts.
    long long CountDifferences(const Bitmap& picture) const;

private:
    void FreeOwnSurface();
    SDL_Surface* SourceOver(const Bitmap& picture);

    SDL_Surface* _surface = nullptr;
    /// The picture's pixels, as SDL sees them.
    SDL_Surface* _source = nullptr;
    bool _ownSurface = false;
    int _width = 0;
    int _height = 0;
    PixelRect _box;
    bool _whole = true;
    std::vector<PixelRect> _changed;
};

} // namespace Quorvel::Host
