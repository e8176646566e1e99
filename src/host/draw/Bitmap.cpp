#include "host/draw/Bitmap.h"

#include "host/base/Files.h"
#include "host/draw/cairo/CairoSupport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <sys/mman.h>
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

namespace {

// Not calloc, which leaves a block fresh from the system as it is: painting reads what it paints over, so the first
// read of each page would map the shared zero page and the write after it fault again, stopping every thread's
// processor to drop the old mapping. Cleared here, each page faults once. Out of line, or the compiler would make
// the malloc and the clearing one calloc.
[[gnu::noinline]] void Clear(void* data, std::size_t bytes)
{
    std::memset(data, 0, bytes);
}

// Pixels are looked at in blocks: a loop over a few at once without a test in it the compiler does in a handful of
// instructions, where one that stops at the first of interest goes a pixel at a time.
constexpr int Block = 8;

bool AnyInk(const std::uint32_t* block)
{
    std::uint32_t any = 0;
    for (int i = 0; i < Block; ++i)
        any |= block[i];
    return any != 0;
}

// The first pixel that is not transparent, or `end`.
const std::uint32_t* FirstInk(const std::uint32_t* begin, const std::uint32_t* end)
{
    while (end - begin >= Block && !AnyInk(begin))
        begin += Block;
    return std::find_if(begin, end, [](std::uint32_t pixel) { return pixel != 0; });
}

// Just past the last pixel that is not transparent, or `begin`.
const std::uint32_t* EndOfInk(const std::uint32_t* begin, const std::uint32_t* end)
{
    while (end - begin >= Block && !AnyInk(end - Block))
        end -= Block;
    while (end > begin && end[-1] == 0)
        --end;
    return end;
}

bool AllOpaque(std::span<const std::uint32_t> pixels)
{
    constexpr std::size_t Run = 8 * Block;
    const auto opaque = [](std::span<const std::uint32_t> run) {
        std::uint32_t all = ~0u;
        for (const std::uint32_t pixel : run)
            all &= pixel;
        return all >> 24 == 255;
    };
    for (; pixels.size() >= Run; pixels = pixels.subspan(Run))
        if (!opaque(pixels.first<Run>()))
            return false;
    return opaque(pixels);
}

std::size_t Bytes(std::size_t count)
{
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t))
        throw std::bad_alloc();
    return count * sizeof(std::uint32_t);
}

constexpr std::size_t PageBytes = 4096;
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// Whole huge pages where rounding up to them wastes no more than an eighth; otherwise the part past the last whole one
// is in small pages.
std::size_t MappedBytes(std::size_t bytes)
{
    const std::size_t huge = RoundUp(bytes, HugePageBytes);
    return huge - bytes <= bytes / 8 ? huge : RoundUp(bytes, PageBytes);
}

// A run of `bytes` starting on a huge page's boundary, where the system puts its huge pages, or null.
void* MapAligned(std::size_t bytes)
{
    const std::size_t reach = bytes + HugePageBytes - PageBytes;
    void* mapped = mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* const start = static_cast<std::byte*>(mapped);
    auto* const aligned = reinterpret_cast<std::byte*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), HugePageBytes));
    if (aligned > start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    if (const std::size_t after = static_cast<std::size_t>(start + reach - aligned) - bytes; after > 0)
        munmap(aligned + bytes, after);
    return aligned;
}

// Below this, a block's pages are left to fault one by one: asking which are in memory would cost more than it spares.
constexpr std::size_t FaultedInFrom = std::size_t{64} << 10;

} // namespace

// Pixels come and go by the megabyte, and a block's first touch of each small page is a fault. A large block mapped in
// huge pages faults once in 2 MB, and comes from the system cleared, so zeroed pixels cost no pass of our own.
Bitmap::Store Bitmap::Store::Make(std::size_t count, bool zeroed)
{
    if (count == 0)
        return {};
    const std::size_t bytes = Bytes(count);
    if (bytes >= MappedFrom) {
        const std::size_t mapped = MappedBytes(bytes);
        if (void* data = MapAligned(mapped)) {
            madvise(data, mapped, MADV_HUGEPAGE);
            // Faulted in for writing now, for the reason Clear gives. Pixels written first fault as they are written.
            if (zeroed && madvise(data, mapped, MADV_POPULATE_WRITE) != 0)
                for (std::size_t at = 0; at < mapped; at += PageBytes)
                    static_cast<std::byte*>(data)[at] = std::byte{0};
            return {static_cast<std::uint32_t*>(data), mapped};
        }
    }
    auto* data = static_cast<std::uint32_t*>(std::malloc(bytes));
    if (!data)
        throw std::bad_alloc();
    FaultIn(data, bytes);
    if (zeroed)
        Clear(data, bytes);
    return {data, 0};
}

// A block from the heap may lie on pages the system has not handed over yet, where each first touch is a fault of its
// own: one call faults in a run of them for about half the cost. Whether they are in memory is asked first, since that
// costs less than faulting in pages that are there already, as most are once the heap has grown.
void Bitmap::Store::FaultIn(void* data, std::size_t bytes)
{
    if (bytes < FaultedInFrom + PageBytes)
        return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = RoundUp(start, PageBytes);
    const std::size_t pages = (start + bytes - first) / PageBytes;
    std::array<unsigned char, MappedFrom / PageBytes> present{};
    auto* const begin = reinterpret_cast<std::byte*>(first);
    if (pages > present.size() || mincore(begin, pages * PageBytes, present.data()) != 0)
        return;
    for (std::size_t page = 0; page < pages;) {
        const std::size_t run = page;
        while (page < pages && (present[page] & 1) == 0)
            ++page;
        if (page > run)
            madvise(begin + run * PageBytes, (page - run) * PageBytes, MADV_POPULATE_WRITE);
        else
            ++page;
    }
}

void Bitmap::Store::Shrink(std::size_t count)
{
    if (count == 0) {
        *this = Store();
        return;
    }
    const std::size_t bytes = Bytes(count);
    if (_mapped == 0) {
        // Shrinking leaves the block where it is, so the rest goes back to the heap without a copy.
        if (auto* data = static_cast<std::uint32_t*>(std::realloc(_data, bytes)))
            _data = data;
        return;
    }
    // What is left of a large block is too little to hold a mapping of its own for: a copy on the heap costs little.
    if (bytes < MappedFrom) {
        if (auto* data = static_cast<std::uint32_t*>(std::malloc(bytes))) {
            FaultIn(data, bytes);
            std::memcpy(data, _data, bytes);
            *this = Store(data, 0);
        }
        return;
    }
    if (const std::size_t kept = RoundUp(bytes, PageBytes); kept < _mapped) {
        munmap(reinterpret_cast<std::byte*>(_data) + kept, _mapped - kept);
        _mapped = kept;
    }
}

void Bitmap::Store::Free() noexcept
{
    if (_mapped > 0)
        munmap(_data, _mapped);
    else
        std::free(_data);
}

Bitmap::Store& Bitmap::Store::operator=(Store&& other) noexcept
{
    if (this != &other) {
        Free();
        _data = std::exchange(other._data, nullptr);
        _mapped = std::exchange(other._mapped, 0);
    }
    return *this;
}

Bitmap::Bitmap(int width, int height) : Bitmap(width, height, true) {}

Bitmap::Bitmap(int width, int height, bool zeroed)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _own(Store::Make(Count(), zeroed)), _data(_own.Data())
{
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(other._width, other._height, false)
{
    std::copy(other._data, other._data + Count(), _data);
}

// The store moved keeps its block, so the pointer into it stays good.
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
    _data = std::exchange(other._data, nullptr);
    return *this;
}

void Bitmap::Crop(int left, int top, int width, int height)
{
    if (!_own) {
        Bitmap part = ForOverwrite(width, height);
        for (int y = 0; y < height; ++y)
            std::copy_n(Row(top + y) + left, width, part.Row(y));
        *this = std::move(part);
        return;
    }
    // Each row moves to where it is in the part, never past where a row still to move starts.
    const std::uint32_t* source = Row(top) + left;
    for (int y = 0; y < height; ++y, source += _width)
        std::memmove(_data + std::ptrdiff_t{y} * width, source,
                     static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    KeepFront(width, height);
}

void Bitmap::KeepFront(int width, int height)
{
    if (!_own) {
        Bitmap front = ForOverwrite(width, height);
        std::copy_n(_data, front.Count(), front._data);
        *this = std::move(front);
        return;
    }
    _width = width;
    _height = height;
    _own.Shrink(Count());
    _data = _own.Data();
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
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = whole.Row(y);
        const auto first = static_cast<int>(FirstInk(row, row + width) - row);
        if (first == width)
            continue;
        top = std::min(top, y);
        bottom = y + 1;
        left = std::min(left, first);
        // Only ink past the right edge so far can move it.
        right = static_cast<int>(EndOfInk(row + std::max(right, first), row + width) - row);
    }
    if (left >= right)
        return raster;

    raster->Left = left;
    raster->Top = top;
    if (right - left < width || bottom - top < height)
        whole.Crop(left, top, right - left, bottom - top);
    raster->Ink = std::move(whole);
    raster->Opaque = AllOpaque(raster->Ink.Pixels());
    if (!raster->Opaque) {
        const Bitmap& ink = raster->Ink;
        const auto opaqueRow = [&](int y) { return AllOpaque({ink.Row(y), static_cast<std::size_t>(ink.Width())}); };
        int above = 0, below = 0;
        while (above < ink.Height() && opaqueRow(above))
            ++above;
        while (below < ink.Height() - above && opaqueRow(ink.Height() - 1 - below))
            ++below;
        raster->OpaqueAbove = above;
        raster->OpaqueBelow = below;
    }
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
