#include "host/draw/Bitmap.h"

#include "host/base/Files.h"
#include "host/draw/cairo/CairoSupport.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace Quorvel::Host {

Bitmap Bitmap::Over(std::uint32_t* pixels, int width, int height)
{
    Bitmap bitmap;
    bitmap._width = std::max(width, 0);
    bitmap._height = std::max(height, 0);
    bitmap._data = pixels;
    return bitmap;
}

Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _own(Count()), _data(_own.data())
{
}

Bitmap::Bitmap(const Bitmap& other)
    : _width(other._width), _height(other._height), _own(other._data, other._data + other.Count()), _data(_own.data())
{
}

// A vector moved keeps its buffer, so the pointer into it stays good.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)), _own(std::move(other._own)),
      _data(std::exchange(other._data, nullptr))
{
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _own = std::move(other._own);
    other._own.clear();
    _data = std::exchange(other._data, nullptr);
    return *this;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const auto append = [](void* text, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    if (cairo_surface_write_to_png_stream(SurfaceOver(*this).get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot make a picture for " + file.string());
    Files::WriteAtomically(file, png);
}

std::uint64_t NewPictureId()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

std::shared_ptr<Raster> Raster::Trimmed(Bitmap whole)
{
    auto raster = std::make_shared<Raster>();
    const int width = raster->Width = whole.Width();
    const int height = raster->Height = whole.Height();

    int left = width, right = 0, top = height, bottom = 0;
    const std::vector<std::uint32_t> blank(width);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = whole.Row(y);
        if (std::equal(blank.begin(), blank.end(), row))
            continue;
        top = std::min(top, y);
        bottom = y + 1;
        left = static_cast<int>(std::find_if(row, row + left, [](std::uint32_t pixel) { return pixel != 0; }) - row);
        int end = width;
        while (end > right && row[end - 1] == 0)
            --end;
        right = end;
    }
    if (left >= right)
        return raster;

    raster->Left = left;
    raster->Top = top;
    if (right - left == width && bottom - top == height) {
        raster->Ink = std::move(whole);
    } else {
        raster->Ink = Bitmap(right - left, bottom - top);
        for (int y = top; y < bottom; ++y)
            std::copy(whole.Row(y) + left, whole.Row(y) + right, raster->Ink.Row(y - top));
    }
    raster->Opaque = std::ranges::all_of(raster->Ink.Pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    return raster;
}

std::shared_ptr<Raster> Raster::OnPage(Bitmap part, int left, int top, int width, int height)
{
    auto raster = Trimmed(std::move(part));
    raster->Width = width;
    raster->Height = height;
    raster->Left += left;
    raster->Top += top;
    return raster;
}

} // namespace Quorvel::Host
