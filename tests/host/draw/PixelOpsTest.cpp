#include "host/draw/pixels/PixelOps.h"

#include <gmock/gmock.h>
#include <random>
#include <utility>
#include <vector>

namespace Quorvel::Host {
namespace {

// Premultiplied pixels of each kind a row meets: nothing, opaque, nearly clear and anything between.
std::vector<std::uint32_t> Pixels(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t kind = random() % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? 1 + random() % 8 : random() % 256;
        pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= random() % (alpha + 1) << shift;
    }
    return pixels;
}

// The same pixels made opaque, as a pasted screen's are.
std::vector<std::uint32_t> Opaque(std::vector<std::uint32_t> pixels)
{
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xff000000u;
    return pixels;
}

// Each form of a row, at every length that leaves another tail after eight and four at a time and at alphas that take
// each of its branches, gives every pixel what the operation gives it one at a time.
TEST(PixelOps, EachFormOfARowGivesThePixelsOfItsOperationOneAtATime)
{
    for (const RowOps& rows : RowForms())
        for (int count = 0; count <= 37; ++count) {
            const std::vector<std::uint32_t> below = Pixels(count, count), samples = Pixels(count, 100 + count);
            for (const std::uint32_t alpha : {0u, 1u, 77u, 128u, 254u, 255u}) {
                std::vector<std::uint32_t> expected(below.size());
                for (std::size_t x = 0; x < below.size(); ++x)
                    expected[x] = InOver(samples[x], alpha, below[x]);
                for (const auto& [name, blend] : {std::pair{"blended", rows.BlendAll}, {"put over", rows.PutOver}}) {
                    std::vector<std::uint32_t> blended = below;
                    blend(blended.data(), samples.data(), count, alpha);
                    EXPECT_EQ(blended, expected)
                        << (rows.Wide ? "wide, " : "narrow, ") << count << " samples " << name << " at " << alpha;
                }
            }
            for (const std::uint32_t color : {0u, 0x01010101u, 0x80402010u, 0xd0d0a000u, 0xff336699u}) {
                std::vector<std::uint32_t> covered = below, expected(below.size());
                rows.OverAll(covered.data(), color, count);
                for (std::size_t x = 0; x < below.size(); ++x)
                    expected[x] = Over(color, below[x]);
                EXPECT_EQ(covered, expected)
                    << (rows.Wide ? "wide" : "narrow") << ", " << count << " under " << std::hex << color;
                // A picture's row put on and the colour over it: opaque samples are copied where whole, and faded
                // all leave the same of what is beneath.
                const std::vector<std::uint32_t> opaque = Opaque(samples);
                for (const bool whole : {false, true})
                    for (const std::uint32_t alpha : {1u, 77u, 128u, 254u, 255u}) {
                        const std::vector<std::uint32_t>& put = whole ? opaque : samples;
                        std::vector<std::uint32_t> shaded = below;
                        rows.PutOnThenOver(shaded.data(), put.data(), count, alpha, whole, color);
                        for (std::size_t x = 0; x < below.size(); ++x)
                            expected[x] = Over(color, InOver(put[x], alpha, below[x]));
                        EXPECT_EQ(shaded, expected)
                            << (rows.Wide ? "wide" : "narrow") << ", " << count << " put at " << alpha
                            << (whole ? " opaque" : "") << " under " << std::hex << color;
                    }
            }
        }
}

} // namespace
} // namespace Quorvel::Host
