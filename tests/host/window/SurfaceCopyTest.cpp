/*
 * Checks how SurfaceCopy places a 270x480 picture in an SDL surface, either drawing straight into
 * it or keeping a picture apart and copying the painted parts. Surfaces start filled with a marker
 * colour, so that untouched pixels differ from black bars and drawn ones. UseSurface comes first,
 * then drawing through Picture, then Copy, which returns the changed rectangles in surface
 * coordinates.
 */
#include "host/window/SurfaceCopy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace Quorvel::Host {
namespace {

constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Green = 0xFF00FF00;
constexpr std::uint32_t Stale = 0xFF123456;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr StaleSurface(int width, int height)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, Stale);
    return surface;
}

std::uint32_t At(const SDL_Surface& surface, int x, int y)
{
    // pitch counts bytes: 270 pixels to a row make 1080, so row 60 starts at 60 * 1080 / 4 =
    // 16200. The top byte is masked off because the format has no alpha.
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xFFFFFF;
}

TEST(SurfaceCopy, DrawsInASurfaceAsWideAsThePictureAndCopiesNothing)
{
    // 270x480 of the screen's shape, with bars of 60 rows above and below.
    const SurfacePtr surface = StaleSurface(270, 600);
    SurfaceCopy copy;
    copy.UseSurface(surface.get());
    ASSERT_TRUE(copy.InPlace());
    EXPECT_EQ(copy.Box(), (PixelRect{0, 60, 270, 540}));
    EXPECT_EQ(copy.Picture().Row(0), static_cast<std::uint32_t*>(surface->pixels) + 60 * 270);
    EXPECT_TRUE(copy.TakePictureLost());
    EXPECT_FALSE(copy.TakePictureLost());

    copy.Picture().Row(10)[5] = Red;
    EXPECT_EQ(copy.Copy({}), (std::vector<PixelRect>{{0, 0, 270, 600}}));
    EXPECT_EQ(At(*surface, 0, 59), 0u);
    EXPECT_EQ(At(*surface, 0, 540), 0u);
    // The first Copy blackens the bars but leaves the picture's own rows alone, so the marker is
    // still here.
    EXPECT_EQ(At(*surface, 0, 60), Stale & 0xFFFFFF);
    EXPECT_EQ(At(*surface, 5, 70), Red & 0xFFFFFF);

    // Rows move down by 60: 20 to 40 become 80 to 100, while 470 to 500 would become 530 to 560
    // and are cut at the picture's end, 540.
    const PixelRect painted[] = {{10, 20, 30, 40}, {0, 470, 270, 500}};
    EXPECT_EQ(copy.Copy(painted), (std::vector<PixelRect>{{10, 80, 30, 100}, {0, 530, 270, 540}}));

    // The same surface again keeps the picture; after a new size it may be another one where the old one was.
    copy.UseSurface(surface.get());
    EXPECT_FALSE(copy.TakePictureLost());
    copy.ForgetSurface();
    copy.UseSurface(surface.get());
    EXPECT_TRUE(copy.TakePictureLost());
    EXPECT_EQ(copy.Copy(painted).front(), (PixelRect{0, 0, 270, 600}));
}

TEST(SurfaceCopy, CopiesWhatWasPaintedWhereBarsLieBesideThePicture)
{
    // The picture is 270 wide, from x = 65.
    const SurfacePtr surface = StaleSurface(400, 480);
    SurfaceCopy copy;
    copy.UseSurface(surface.get());
    ASSERT_FALSE(copy.InPlace());
    EXPECT_EQ(copy.Box(), (PixelRect{65, 0, 335, 480}));
    EXPECT_TRUE(copy.TakePictureLost());
    copy.Copy({});
    EXPECT_EQ(At(*surface, 64, 0), 0u);
    EXPECT_EQ(copy.CountDifferences(), 0);

    copy.Picture().Row(5)[5] = Red;
    copy.Picture().Row(100)[100] = Green;
    const PixelRect painted[] = {{0, 0, 10, 10}};
    EXPECT_EQ(copy.Copy(painted), (std::vector<PixelRect>{{65, 0, 75, 10}}));
    EXPECT_EQ(At(*surface, 70, 5), Red & 0xFFFFFF);
    // Green lies outside the painted rectangle, so Copy passed it over, and it is the one
    // difference counted.
    EXPECT_EQ(At(*surface, 165, 100), 0u);
    EXPECT_EQ(copy.CountDifferences(), 1);

    // Another surface of the same size keeps the picture, and takes all of it.
    const SurfacePtr other = StaleSurface(400, 480);
    copy.UseSurface(other.get());
    EXPECT_FALSE(copy.TakePictureLost());
    // The rectangle names only 10x10 pixels, but the new surface holds nothing of the picture yet,
    // so Green arrives too.
    copy.Copy(painted);
    EXPECT_EQ(At(*other, 165, 100), Green & 0xFFFFFF);
}

} // namespace
} // namespace Quorvel::Host
