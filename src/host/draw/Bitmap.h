#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Quorvel::Host {

/// Pixels in memory: 0xAARRGGBB with premultiplied alpha, rows from the top, no padding. It starts transparent.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<std::uint32_t> Pixels() { return _pixels; }
    std::span<const std::uint32_t> Pixels() const { return _pixels; }
    std::uint32_t* Row(int y) { return _pixels.data() + std::ptrdiff_t{y} * _width; }
    const std::uint32_t* Row(int y) const { return _pixels.data() + std::ptrdiff_t{y} * _width; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _pixels;
};

/// A number never given out before, to tell one version of a picture from every other.
std::uint64_t NewPictureId();

/// A finished picture of Width x Height pixels, of which only the part that is not transparent is stored. Always made
/// shared, so that what draws it later can hold on to it.
struct Raster : std::enable_shared_from_this<Raster>
{
    static std::shared_ptr<Raster> Trimmed(Bitmap whole);
    /// A picture of width x height pixels that is transparent outside this part.
    static std::shared_ptr<Raster> OnPage(Bitmap part, int left, int top, int width, int height);

    std::uint64_t Id = NewPictureId();
    int Width = 0;
    int Height = 0;
    /// The stored part and where it lies.
    Bitmap Ink;
    int Left = 0;
    int Top = 0;
    /// Whether every stored pixel is opaque, so that it can be copied instead of blended.
    bool Opaque = false;
};

} // namespace Quorvel::Host
