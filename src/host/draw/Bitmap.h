#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>

namespace Quorvel::Host {

/// Pixels in memory: 0xAARRGGBB with premultiplied alpha, rows from the top, no padding. It starts transparent.
class Bitmap
{
public:
    /// Someone else's pixels, such as a window's surface, which must outlive the bitmap and every move of it. A copy
    /// has pixels of its own.
    static Bitmap Over(std::uint32_t* pixels, int width, int height);

    Bitmap() = default;
    Bitmap(int width, int height);
    /// Pixels that hold anything until written, for a bitmap about to be written over in full: a large one then costs
    /// no clearing.
    static Bitmap ForOverwrite(int width, int height) { return {width, height, false}; }
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<std::uint32_t> Pixels() { return {_data, Count()}; }
    std::span<const std::uint32_t> Pixels() const { return {_data, Count()}; }
    std::uint32_t* Row(int y) { return _data + std::ptrdiff_t{y} * _width; }
    const std::uint32_t* Row(int y) const { return _data + std::ptrdiff_t{y} * _width; }
    /// Whether the pixels are someone else's.
    bool Borrowed() const { return _data && !_own; }
    /// Keeps only this part, which must lie inside. Pixels of its own stay in their block, which gives back the rest.
    void Crop(int left, int top, int width, int height);
    /// Takes its first width x height pixels, which must be no more than it has, as a bitmap of that size: for a
    /// picture worked out over its own pixels. Pixels of its own stay in their block, which gives back the rest.
    void KeepFront(int width, int height);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    /// Pixels of the bitmap's own: a small block from the heap, a large one mapped from the system in huge pages.
    class Store
    {
    public:
        /// Blocks of this many bytes and more are mapped.
        static constexpr std::size_t MappedFrom = std::size_t{7} << 18;

        Store() = default;
        /// All zero, or for pixels that are all written before they are read.
        static Store Make(std::size_t count, bool zeroed);
        Store(const Store&) = delete;
        Store(Store&& other) noexcept
            : _data(std::exchange(other._data, nullptr)), _mapped(std::exchange(other._mapped, 0))
        {
        }
        Store& operator=(const Store&) = delete;
        Store& operator=(Store&& other) noexcept;
        ~Store() { Free(); }

        /// Keeps the first `count` pixels, and gives back the room of the rest.
        void Shrink(std::size_t count);
        std::uint32_t* Data() const { return _data; }
        explicit operator bool() const { return _data != nullptr; }

    private:
        Store(std::uint32_t* data, std::size_t mapped) : _data(data), _mapped(mapped) {}
        /// Faults in at once the pages of a block from the heap that are not in memory yet.
        static void FaultIn(void* data, std::size_t bytes);
        void Free() noexcept;

        std::uint32_t* _data = nullptr;
        /// The bytes mapped for it, 0 for a block from the heap.
        std::size_t _mapped = 0;
    };

    Bitmap(int width, int height, bool zeroed);
    std::size_t Count() const { return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height); }

    int _width = 0;
    int _height = 0;
    Store _own;
    std::uint32_t* _data = nullptr;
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
    /// Where it is not: how many rows at the top and at the bottom of the stored part are opaque throughout, as a
    /// backdrop's draft with one seam between its shapes, whose opaque part hides what lies under it.
    int OpaqueAbove = 0;
    int OpaqueBelow = 0;
};

} // namespace Quorvel::Host
