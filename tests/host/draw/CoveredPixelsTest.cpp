#include "host/draw/cairo/CoveredPixels.h"
#include "PaintingCases.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <numbers>

namespace Quorvel::Host {
namespace {

using namespace PaintingCases;

// Every pixel counted as covered must come out whole when Cairo fills the outline there, as the painter traces it, or
// what was left out beneath would show; and nearly all that do come out whole must be counted, or nothing is saved.
TEST(CoveredPixels, AreThoseThatCairoFillsWhole)
{
    struct Case
    {
        Vec2 Size;
        CornerRadii Radii;
        float Degrees;
        Vec2 Origin;
        Vec2 Scale{1, 1};
    };
    const std::vector<Case> cases{
        {{120, 160}, CornerRadii{22}, 5, {90.3f, 19.6f}},
        {{180, 80}, {30, 0, 8, 40}, -33, {60.5f, 90.25f}},
        {{140, 120}, CornerRadii{60}, 12, {200, 30}, {-1, 1}},
        {{100, 100}, CornerRadii{0}, 45, {150, 20}},
        {{260, 90}, CornerRadii{12}, 91.5f, {180.7f, 10}},
        // Larger than the target, and so thin that it covers nothing whole.
        {{420, 300}, CornerRadii{44}, -6, {-40, -30}},
        {{200, 0.9f}, CornerRadii{0}, 20, {50, 100}},
    };
    for (const Case& shape : cases)
        for (const int rows : {1, 8}) {
            const float turn = shape.Degrees * std::numbers::pi_v<float> / 180;
            const Vec2 right = Vec2{std::cos(turn), std::sin(turn)} * shape.Scale.x;
            const Vec2 down = Vec2{-std::sin(turn), std::cos(turn)} * shape.Scale.y;
            const cairo_matrix_t matrix{right.x, right.y, down.x, down.y, shape.Origin.x, shape.Origin.y};
            const std::vector<PixelRect> covered = CoveredWhole(
                shape.Size, shape.Radii, {right.x, right.y, down.x, down.y, shape.Origin.x, shape.Origin.y},
                {0, 0, Width, Height}, rows);

            Bitmap filled(Width, Height);
            DrawWithCairo(
                filled,
                [&](cairo_t* cairo) {
                    cairo_set_matrix(cairo, &matrix);
                    const CornerRadii& r = shape.Radii;
                    const Vec2 size = shape.Size;
                    constexpr double Quarter = std::numbers::pi / 2;
                    if (r == CornerRadii{0}) {
                        cairo_rectangle(cairo, 0, 0, size.x, size.y);
                    } else {
                        cairo_new_sub_path(cairo);
                        cairo_arc(cairo, r.x, r.x, r.x, 2 * Quarter, 3 * Quarter);
                        cairo_arc(cairo, size.x - r.y, r.y, r.y, 3 * Quarter, 4 * Quarter);
                        cairo_arc(cairo, size.x - r.z, size.y - r.z, r.z, 0, Quarter);
                        cairo_arc(cairo, r.w, size.y - r.w, r.w, Quarter, 2 * Quarter);
                        cairo_close_path(cairo);
                    }
                    cairo_set_source_rgba(cairo, 1, 1, 1, 1);
                    cairo_fill(cairo);
                },
                nullptr);

            int counted = 0, partly = 0, whole = 0, top = 0;
            for (const PixelRect& box : covered) {
                EXPECT_GE(box.Top, top) << "bands overlap";
                EXPECT_LE(box.Height(), rows);
                top = box.Bottom;
                for (int y = box.Top; y < box.Bottom; ++y)
                    for (int x = box.Left; x < box.Right; ++x) {
                        ++counted;
                        partly += filled.Row(y)[x] != 0xFFFFFFFF;
                    }
            }
            for (const std::uint32_t pixel : filled.Pixels())
                whole += pixel == 0xFFFFFFFF;
            const std::string where = std::to_string(shape.Size.x) + "x" + std::to_string(shape.Size.y) +
                                      " turned by " + std::to_string(shape.Degrees) + ", bands of " +
                                      std::to_string(rows);
            EXPECT_EQ(partly, 0) << where;
            // Only the squares at the corners are left, and along the sides a pixel and what a band's slant takes.
            const float corner = std::max({shape.Radii.x, shape.Radii.y, shape.Radii.z, shape.Radii.w});
            const float sides = 2 * (shape.Size.x + shape.Size.y) * static_cast<float>(2 + rows);
            EXPECT_GE(static_cast<float>(counted), static_cast<float>(whole) - 4 * corner * corner - sides) << where;
        }
}

} // namespace
} // namespace Quorvel::Host
