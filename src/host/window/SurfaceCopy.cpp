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
    FreeOwnSurface();
    SDL_FreeSurface(_source);
}

SDL_Surface* SurfaceCopy::SourceOver(const Bitmap& picture)
{
    // Kept from frame to frame, with what SDL works out for copying it, while the bitmap stays where it is.
    if (_source && _source->pixels == picture.Pixels().data() && _source->w == picture.Width() &&
        _source->h == picture.Height())
        return _source;
    SDL_FreeSurface(std::exchange(_source, nullptr));
    // The bitmap is only read: SDL takes a const pointer nowhere.
    auto* pixels = const_cast<std::uint32_t*>(picture.Pixels().data());
    _source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width(), picture.Height(), 32, picture.Width() * 4,
                                                 SDL_PIXELFORMAT_RGB888);
    if (!_source)
        throw std::runtime_error(std::string("Cannot copy the picture: ") + SDL_GetError());
    return _source;
}

void SurfaceCopy::FreeOwnSurface()
{
    if (_ownSurface)
        SDL_FreeSurface(_surface);
    _surface = nullptr;
    _ownSurface = false;
}

void SurfaceCopy::MakeOwnSurface(int width, int height)
{
    FreeOwnSurface();
    // X on a 24-bit screen hands out surfaces laid out like this.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!_surface)
        throw std::runtime_error(std::string("Cannot make a surface to draw on: ") + SDL_GetError());
    _ownSurface = true;
    _width = width;
    _height = height;
    _box = {0, 0, width, height};
    _whole = true;
}

void SurfaceCopy::UseSurface(SDL_Surface* surface)
{
    if (surface == _surface && surface->w == _width && surface->h == _height)
        return;
    FreeOwnSurface();
    _surface = surface;
    _width = surface->w;
    _height = surface->h;
    _box = Letterbox(_width, _height);
    _whole = true;
}

const std::vector<PixelRect>& SurfaceCopy::Copy(const Bitmap& picture, std::span<const PixelRect> painted)
{
    _changed.clear();
    if (!_surface)
        return _changed;
    if (picture.Width() != _box.Right - _box.Left || picture.Height() != _box.Bottom - _box.Top)
        throw std::logic_error("The picture does not fit the box it is copied into.");
    SDL_Surface* source = SourceOver(picture);
    if (std::exchange(_whole, false)) {
        SDL_FillRect(_surface, nullptr, SDL_MapRGB(_surface->format, 0, 0, 0));
        SDL_Rect target = ToSdl(_box);
        SDL_BlitSurface(source, nullptr, _surface, &target);
        _changed.push_back({0, 0, _width, _height});
        return _changed;
    }
    const PixelRect whole{0, 0, picture.Width(), picture.Height()};
    for (const PixelRect& rect : painted) {
        const PixelRect inside = rect.Intersection(whole);
        if (inside.IsEmpty())
            continue;
        SDL_Rect from = ToSdl(inside);
        SDL_Rect target = ToSdl(Shifted(inside, _box.Left, _box.Top));
        SDL_BlitSurface(source, &from, _surface, &target);
        _changed.push_back(Shifted(inside, _box.Left, _box.Top));
    }
    return _changed;
}

long long SurfaceCopy::CountDifferences(const Bitmap& picture) const
{
    if (!_surface || picture.Width() != _box.Right - _box.Left || picture.Height() != _box.Bottom - _box.Top)
        return static_cast<long long>(picture.Pixels().size());
    const SurfacePtr copy(SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface);
    if (!copy)
        throw std::runtime_error(std::string("Cannot read the surface back: ") + SDL_GetError());
    long long differences = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(copy->pixels) +
                                                                 std::ptrdiff_t{_box.Top + y} * copy->pitch) +
                          _box.Left;
        const std::uint32_t* wanted = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x)
            differences += ((row[x] ^ wanted[x]) & 0xFFFFFF) != 0;
    }
    return differences;
}

} // namespace Quorvel::Host
