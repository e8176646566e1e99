/*
 * Gets the drawn picture onto an SDL surface, centred between black bars where the shapes differ.
 * PlacePicture decides whether the picture lies directly in the surface's memory or in a bitmap of
 * its own that Copy must blit. UseSurface or MakeOwnSurface comes first; Copy then returns the
 * changed areas in surface coordinates. A new placement sets _whole, which makes the next Copy
 * cover the entire surface.
 */
#include "host/window/SurfaceCopy.h"

#include "host/base/Numbers.h"
#include "host/scene/Engine.h"

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quorvel::Host {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Rect ToSdl(const PixelRect& rect)
{
    return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

PixelRect Shifted(const PixelRect& rect, int x, int y)
{
    return {rect.Left + x, rect.Top + y, rect.Right + x, rect.Bottom + y};
}

} // namespace

PixelRect SurfaceCopy::Letterbox(int width, int height)
{
    // The smaller ratio makes both sides fit. For a 1280 by 720 screen on a 1280 by 800 surface
    // the scale is 1 and the box runs from row 40 to 760. Each side is at least 1, so the box is
    // never empty.
    const float scale =
        std::min(static_cast<float>(width) / Screen::Width, static_cast<float>(height) / Screen::Height);
    const int w = std::max(RoundToInt(Screen::Width * scale), 1);
    const int h = std::max(RoundToInt(Screen::Height * scale), 1);
    const int left = (width - w) / 2;
    const int top = (height - h) / 2;
    return {left, top, left + w, top + h};
}

SurfaceCopy::~SurfaceCopy()
{
    SDL_FreeSurface(_source);
    FreeOwnSurface();
}

SDL_Surface* SurfaceCopy::SourceOverPicture()
{
    // Kept from frame to frame, with what SDL works out for copying it, while the bitmap stays where it is.
    if (_source && _source->pixels == _picture.Pixels().data() && _source->w == _picture.Width() &&
        _source->h == _picture.Height())
        return _source;
    // Cleared before the new surface is made, so a failure leaves null here and not a freed
    // pointer.
    SDL_FreeSurface(std::exchange(_source, nullptr));
    _source = SDL_CreateRGBSurfaceWithFormatFrom(_picture.Pixels().data(), _picture.Width(), _picture.Height(), 32,
                                                 _picture.Width() * 4, SDL_PIXELFORMAT_RGB888);
    if (!_source)
        throw std::runtime_error(std::string("Cannot copy the picture: ") + SDL_GetError());
    return _source;
}

void SurfaceCopy::FreeOwnSurface()
{
    // Only a surface made here is freed; one given to UseSurface stays the caller's. It goes
    // before _ownPixels, whose memory it points into.
    if (_ownSurface)
        SDL_FreeSurface(_surface);
    _surface = nullptr;
    _ownSurface = false;
    _ownPixels = Bitmap();
}

void SurfaceCopy::MakeOwnSurface(int width, int height)
{
    FreeOwnSurface();
    // Over pixels of our own, which a screen's size has in huge pages. X on a 24-bit screen hands out surfaces laid out
    // like this.
    _ownPixels = Bitmap(width, height);
    _surface = SDL_CreateRGBSurfaceWithFormatFrom(_ownPixels.Pixels().data(), width, height, 32, width * 4,
                                                  SDL_PIXELFORMAT_RGB888);
    if (!_surface)
        throw std::runtime_error(std::string("Cannot make a surface to draw on: ") + SDL_GetError());
    // Must be set before PlacePicture, which otherwise letterboxes the picture.
    _ownSurface = true;
    PlacePicture();
}

void SurfaceCopy::UseSurface(SDL_Surface* surface)
{
    // The same pointer is not enough: the size or pixels behind it may have changed. The surface
    // must not be null, as its size is read.
    if (!std::exchange(_forgotten, false) && surface == _surface && surface->w == _width && surface->h == _height &&
        surface->pixels == _surfacePixels)
        return;
    FreeOwnSurface();
    _surface = surface;
    PlacePicture();
}

void SurfaceCopy::PlacePicture()
{
    _width = _surface->w;
    _height = _surface->h;
    _surfacePixels = _surface->pixels;
    // The driver's own surface is the picture's size, whatever its shape.
    _box = _ownSurface ? PixelRect{0, 0, _width, _height} : Letterbox(_width, _height);
    _whole = true;
    const int width = _box.Right - _box.Left;
    const int height = _box.Bottom - _box.Top;
    const Uint32 format = _surface->format->format;
    // Our pixels are 0xAARRGGBB, and the screen's picture is opaque, so a surface that ignores the top byte or reads
    // it as alpha shows them as they are. Side bars would break the rows apart.
    const bool inPlace = !SDL_MUSTLOCK(_surface) &&
                         (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && width == _width &&
                         _surface->pitch == width * 4;
    if (inPlace) {
        // Skips the bar above: with Top 40 and a width of 1280, 51200 pixels.
        auto* pixels = static_cast<std::uint32_t*>(_surface->pixels) + std::ptrdiff_t{_box.Top} * width;
        _picture = Bitmap::Over(pixels, width, height);
        _lost = true;
    } else if (_picture.Borrowed() || _picture.Width() != width || _picture.Height() != height) {
        // A borrowed picture is replaced even at the right size, since its pixels belong to a
        // surface no longer drawn into. New memory holds nothing painted earlier, hence _lost.
        _picture = Bitmap(width, height);
        _lost = true;
    }
}

void SurfaceCopy::ClearBars()
{
    const Uint32 black = SDL_MapRGB(_surface->format, 0, 0, 0);
    if (!InPlace()) {
        // The whole surface may be blackened, because Copy blits the picture over it right after.
        // In place that would wipe the picture itself, so only the bars above and below are
        // filled.
        SDL_FillRect(_surface, nullptr, black);
        return;
    }
    const SDL_Rect above{0, 0, _width, _box.Top};
    const SDL_Rect below{0, _box.Bottom, _width, _height - _box.Bottom};
    SDL_FillRect(_surface, &above, black);
    SDL_FillRect(_surface, &below, black);
}

const std::vector<PixelRect>& SurfaceCopy::Copy(std::span<const PixelRect> painted)
{
    _changed.clear();
    if (!_surface)
        return _changed;
    // The first copy after a placement ignores the painted list: the bars and the full picture go
    // out together and the whole surface is reported.
    if (std::exchange(_whole, false)) {
        ClearBars();
        if (!InPlace()) {
            SDL_Rect target = ToSdl(_box);
            SDL_BlitSurface(SourceOverPicture(), nullptr, _surface, &target);
        }
        _changed.push_back({0, 0, _width, _height});
        return _changed;
    }
    const PixelRect whole{0, 0, _picture.Width(), _picture.Height()};
    for (const PixelRect& rect : painted) {
        // Painted areas may reach beyond the picture; the cut keeps blits and reports out of the
        // bars.
        const PixelRect inside = rect.Intersection(whole);
        if (inside.IsEmpty())
            continue;
        if (!InPlace()) {
            SDL_Rect from = ToSdl(inside);
            SDL_Rect target = ToSdl(Shifted(inside, _box.Left, _box.Top));
            SDL_BlitSurface(SourceOverPicture(), &from, _surface, &target);
        }
        // Reported even in place, where nothing is copied. With the box at left 0, top 40, an area
        // from row 10 to 20 is reported as 50 to 60.
        _changed.push_back(Shifted(inside, _box.Left, _box.Top));
    }
    return _changed;
}

long long SurfaceCopy::CountDifferences() const
{
    // With no surface, or a picture of another size than the box, every pixel counts as different.
    if (!_surface || _picture.Width() != _box.Right - _box.Left || _picture.Height() != _box.Bottom - _box.Top)
        return static_cast<long long>(_picture.Pixels().size());
    const SurfacePtr copy(SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface);
    if (!copy)
        throw std::runtime_error(std::string("Cannot read the surface back: ") + SDL_GetError());
    long long differences = 0;
    for (int y = 0; y < _picture.Height(); ++y) {
        // The pitch is in bytes and may include padding, so the row is found by bytes before the
        // pointer becomes one to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(copy->pixels) +
                                                                 std::ptrdiff_t{_box.Top + y} * copy->pitch) +
                          _box.Left;
        const std::uint32_t* wanted = _picture.Row(y);
        // The top byte is masked out, so 0xFF102030 and 0x00102030 count as equal.
        for (int x = 0; x < _picture.Width(); ++x)
            differences += ((row[x] ^ wanted[x]) & 0xFFFFFF) != 0;
    }
    return differences;
}

} // namespace Quorvel::Host
