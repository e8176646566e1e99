#include "host/draw/Photograph.h"
#include "host/draw/Sprite.h"
#include "host/draw/cairo/CairoSupport.h"

#include <algorithm>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace Quorvel::Host {
namespace {

constexpr int Width = 90;
constexpr int Height = 120;

// Fine detail in every channel, so that any filter but the right one shows; or smooth, as a cover is.
std::string PhotographBase64(bool fine = true, int width = Width, int height = Height)
{
    const std::unique_ptr<GdkPixbuf, FreedBy<g_object_unref>> pixbuf(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
    for (int y = 0; y < height; ++y) {
        guchar* row = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < width; ++x) {
            row[x * 3] = static_cast<guchar>(fine ? x * 7 + y * 3 : x + y);
            row[x * 3 + 1] = static_cast<guchar>(fine ? (x * y) / 4 : 2 * y);
            row[x * 3 + 2] = static_cast<guchar>(fine ? (x ^ y) * 5 : 250 - 2 * x);
        }
    }
    gchar* bytes = nullptr;
    gsize length = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &length, "jpeg", nullptr, "quality", "90", nullptr));
    gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(bytes), length);
    std::string base64 = text;
    g_free(text);
    g_free(bytes);
    return base64;
}

std::string Svg(const std::string& base64, const std::string& rootExtra = "", const std::string& imageExtra = "")
{
    const std::string size = "width='" + std::to_string(Width) + "' height='" + std::to_string(Height) + "'";
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + rootExtra + "><image " + size + imageExtra +
           " href='data:image/jpeg;base64," + base64 + "'/></svg>";
}

Bitmap ByLibrsvg(const std::string& svg, int width, int height, const Affine& toTarget)
{
    Bitmap target(width, height);
    const std::unique_ptr<RsvgHandle, FreedBy<g_object_unref>> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    const CairoContext cairo = ContextOn(target);
    const cairo_matrix_t matrix{toTarget.X.x, toTarget.X.y,      toTarget.Y.x,
                                toTarget.Y.y, toTarget.Origin.x, toTarget.Origin.y};
    cairo_set_matrix(cairo.get(), &matrix);
    const RsvgRectangle viewport{0, 0, Width, Height};
    EXPECT_TRUE(rsvg_handle_render_document(document.get(), cairo.get(), &viewport, nullptr));
    return target;
}

int LargestDifference(const Bitmap& a, const Bitmap& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a.Pixels()[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b.Pixels()[i] >> shift) & 0xFF)));
    return largest;
}

// A picture opaque to its edges hides what is below it, so a level of alpha there matters more than any other.
std::size_t OpaqueOnlyIn(const Bitmap& a, const Bitmap& b)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i)
        count += a.Pixels()[i] >> 24 == 0xFF && b.Pixels()[i] >> 24 != 0xFF;
    return count;
}

TEST(Photograph, ShrinksToWithinALevelOfWhatLibrsvgDrawsAndIsOpaqueWhereItIs)
{
    const std::string base64 = PhotographBase64();
    const std::string svg = Svg(base64);
    struct Case
    {
        int Width, Height;
        Affine ToTarget;
        bool Ours;
    };
    const auto scaled = [](float x, float y, Vec2 origin = {0, 0}) { return Affine{{x, 0}, {0, y}, origin}; };
    const Case cases[] = {
        {51, 68, scaled(0.5688889f, 0.5688889f), true},
        // Its edges a hair short of the target's, as the scales that fill a page are rounded: opaque to the edge.
        {45, 60, scaled(0.4999847f, 0.4999847f), true},
        // Shrunk unevenly, from a fraction of a pixel in, over a part that reaches past the photograph's edges.
        {40, 30, scaled(0.30222f, 0.19136f, {-3.25f, 5.5f}), true},
        {12, 16, scaled(0.0625f * 2, 0.0625f * 2, {0.5f, 0}), true},
        // Cairo filters these its other ways: between the nearest pixels, at most 16 pixels, turned.
        {72, 96, scaled(0.8f, 0.8f), false},
        {8, 8, scaled(0.05f, 0.05f), false},
        {60, 60, Affine{{0.3f, 0.1f}, {-0.1f, 0.3f}, {20, 0}}, false},
        {45, 60, scaled(-0.5f, 0.5f, {45, 0}), false},
    };
    for (const Case& given : cases) {
        Bitmap ours(given.Width, given.Height);
        ASSERT_EQ(DrawPhotograph(base64, {Width, Height}, ours, given.ToTarget), given.Ours) << given.ToTarget.X.x;
        if (given.Ours) {
            const Bitmap theirs = ByLibrsvg(svg, given.Width, given.Height, given.ToTarget);
            EXPECT_LE(LargestDifference(ours, theirs), 1) << given.ToTarget.X.x;
            EXPECT_EQ(OpaqueOnlyIn(theirs, ours), 0u) << given.ToTarget.X.x;
        }
    }
}

// The wide forms weigh many channels and two target pixels at once, with the rows' ends and a lone last pixel taken
// apart: whatever the sizes and scale, they must give the plain form's pixels to the bit.
TEST(Photograph, EveryFormOfTheShrinkGivesThePlainFormsPixels)
{
    const auto scaled = [](float x, float y, Vec2 origin = {0, 0}) { return Affine{{x, 0}, {0, y}, origin}; };
    struct Case
    {
        int StoredWidth, StoredHeight;
        int Width, Height;
        Affine ToTarget;
    };
    const Case cases[] = {
        // Near the least shrink that is filtered so, near a half, and far below, over even and odd sizes.
        {90, 120, 67, 90, scaled(0.7449f, 0.7449f)},
        {91, 77, 46, 39, scaled(0.5f, 0.5f)},
        {91, 77, 45, 38, scaled(0.4999847f, 0.4999847f, {0.25f, 0})},
        {90, 120, 51, 68, scaled(0.5688889f, 0.5688889f)},
        {173, 61, 11, 5, scaled(0.0627f, 0.0627f)},
        // Unevenly, from a fraction of a pixel in, over a part reaching past the photograph's edges.
        {90, 120, 41, 31, scaled(0.30222f, 0.19136f, {-3.25f, 5.5f})},
        {61, 173, 19, 90, scaled(0.3f, 0.52f, {1.5f, -7.75f})},
        {90, 120, 1, 1, scaled(0.25f, 0.25f, {-10, -20})},
    };
    for (const Case& given : cases) {
        const std::string base64 = PhotographBase64(true, given.StoredWidth, given.StoredHeight);
        const Vec2 size{given.StoredWidth, given.StoredHeight};
        Bitmap plain(given.Width, given.Height);
        ASSERT_TRUE(DrawPhotograph(base64, size, plain, given.ToTarget, 0)) << given.StoredWidth;
        for (int form = 1; form < PhotographForms(); ++form) {
            Bitmap other(given.Width, given.Height);
            ASSERT_TRUE(DrawPhotograph(base64, size, other, given.ToTarget, form)) << given.StoredWidth;
            EXPECT_TRUE(std::ranges::equal(other.Pixels(), plain.Pixels()))
                << "form " << form << " at " << given.StoredWidth << "x" << given.StoredHeight << " to " << given.Width
                << "x" << given.Height;
        }
    }
    // Turned or mirrored, every form leaves it to librsvg.
    const std::string base64 = PhotographBase64();
    for (int form = 0; form < PhotographForms(); ++form)
        for (const Affine& other : {Affine{{0.3f, 0.1f}, {-0.1f, 0.3f}, {20, 0}}, scaled(-0.5f, 0.5f, {45, 0})}) {
            Bitmap target(45, 60);
            EXPECT_FALSE(DrawPhotograph(base64, {Width, Height}, target, other, form)) << form;
        }
}

TEST(Photograph, ADraftIsNearTheShrunkPhotographWithTheSameEdges)
{
    const std::string base64 = PhotographBase64(false);
    const auto scaled = [](float x, float y, Vec2 origin = {0, 0}) { return Affine{{x, 0}, {0, y}, origin}; };
    struct Case
    {
        int Width, Height;
        Affine ToTarget;
    };
    // Decoded at an eighth, a quarter and a half; shrunk unevenly from a fraction of a pixel in; and at its own size,
    // where nothing is spared.
    const Case cases[] = {
        {11, 15, scaled(0.1222f, 0.1222f)},
        {20, 27, scaled(0.2222f, 0.2222f)},
        {40, 30, scaled(0.30222f, 0.19136f, {-3.25f, 5.5f})},
        {90, 120, scaled(1, 1)},
    };
    for (const Case& given : cases) {
        Bitmap draft(given.Width, given.Height);
        ASSERT_TRUE(DrawPhotographDraft(base64, {Width, Height}, draft, given.ToTarget)) << given.Width;
        Bitmap exact(given.Width, given.Height);
        if (!DrawPhotograph(base64, {Width, Height}, exact, given.ToTarget))
            exact = ByLibrsvg(Svg(base64), given.Width, given.Height, given.ToTarget);
        long total = 0;
        for (std::size_t i = 0; i < draft.Pixels().size(); ++i) {
            EXPECT_EQ(draft.Pixels()[i] >> 24, exact.Pixels()[i] >> 24) << given.Width << " at " << i;
            for (int shift = 0; shift < 24; shift += 8)
                total += std::abs(static_cast<int>((draft.Pixels()[i] >> shift) & 0xFF) -
                                  static_cast<int>((exact.Pixels()[i] >> shift) & 0xFF));
        }
        EXPECT_LE(static_cast<double>(total) / static_cast<double>(draft.Pixels().size() * 3), 1.0) << given.Width;
        EXPECT_LE(LargestDifference(draft, exact), 4) << given.Width;
    }
    // Enlarged, or turned, it is left to librsvg.
    Bitmap target(100, 100);
    EXPECT_FALSE(DrawPhotographDraft(base64, {Width, Height}, target, scaled(1.2f, 1.2f)));
    EXPECT_FALSE(DrawPhotographDraft(base64, {Width, Height}, target, Affine{{0.3f, 0.1f}, {-0.1f, 0.3f}, {20, 0}}));
}

// A page may show a cover at the size of another's draft: it must have the photograph itself.
TEST(Photograph, ASpritesDraftIsNotTakenForThePhotographAtTheDraftsSize)
{
    const std::string base64 = PhotographBase64();
    const Sprite sprite(Svg(base64));
    const Vec2 shown{66, 90};
    const Vec2 drafted = shown * (1.0f / 6);
    const auto draft = sprite.DraftFor(shown);
    const auto photograph = sprite.RasterAt(drafted);
    Bitmap exact(11, 15);
    ASSERT_TRUE(
        DrawPhotograph(base64, {Width, Height}, exact, Affine{{11.0f / Width, 0}, {0, 15.0f / Height}, {0, 0}}));
    ASSERT_TRUE(draft && photograph);
    EXPECT_NE(draft, photograph);
    // Within the level that rounding the sprite's scale moves it by; the draft is far from it in this fine detail.
    ASSERT_EQ(photograph->Ink.Pixels().size(), exact.Pixels().size());
    EXPECT_LE(LargestDifference(photograph->Ink, exact), 1);
    EXPECT_GT(LargestDifference(draft->Ink, exact), 16);
}

TEST(Photograph, LeavesToLibrsvgWithNothingDrawnWhatItCannotReadWhole)
{
    const std::string base64 = PhotographBase64();
    const Affine half{{0.5f, 0}, {0, 0.5f}, {0, 0}};
    // Cut off after its header and partway through its rows, and not a JPEG at all.
    for (const std::string& broken :
         {base64.substr(0, 1200), base64.substr(0, base64.size() * 2 / 3), std::string("SGVsbG8=")}) {
        Bitmap target(45, 60);
        EXPECT_FALSE(DrawPhotograph(broken, {Width, Height}, target, half)) << broken.size();
        EXPECT_TRUE(std::ranges::all_of(target.Pixels(), [](std::uint32_t pixel) { return pixel == 0; }))
            << broken.size();
    }
}

TEST(Photograph, IsFoundOnlyInArtThatIsNothingElse)
{
    const std::string base64 = PhotographBase64();
    // By the parsed tree, and the same from the root read without it, where that reads it.
    const auto found = [](const std::string& svg) {
        pugi::xml_document document;
        document.load_string(svg.c_str());
        const auto parsed = FindPhotograph(document.child("svg"), svg, {Width, Height});
        const auto place = [](const std::optional<PhotographText>& text) {
            return text ? std::pair(text->Offset, text->Length) : std::pair<std::size_t, std::size_t>();
        };
        if (const std::optional<SvgRoot> root = ReadSvgRoot(svg)) {
            EXPECT_EQ(place(FindPhotograph(root->Attributes, root->OnlyChild ? &*root->OnlyChild : nullptr, svg,
                                           {Width, Height})),
                      place(parsed))
                << svg.substr(0, 160);
        }
        return parsed;
    };
    const std::string svg = Svg(base64);
    const auto photograph = found(svg);
    ASSERT_TRUE(photograph);
    EXPECT_EQ(svg.substr(photograph->Offset, photograph->Length), base64);
    EXPECT_TRUE(found(Svg(base64, " xmlns:xlink='http://www.w3.org/1999/xlink'", " x='0'")));
    EXPECT_TRUE(found(std::string(svg).insert(svg.find("<image"), "\n <!-- a photograph -->\n ")));
    EXPECT_TRUE(found(std::string(svg).replace(svg.find("width", svg.find("<image")), 10, "width='9&#48;'")));

    for (const std::string& other :
         {Svg(base64, " viewBox='0 0 45 60'"), Svg(base64, "", " x='1'"), Svg(base64, "", " opacity='.5'"),
          Svg(base64, "", " preserveAspectRatio='none'"), Svg(base64.substr(0, 40) + "&#65;" + base64.substr(40)),
          "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='120'><image width='90' height='120' "
          "href='data:image/png;base64," +
              base64 + "'/></svg>",
          "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='120'><image width='90' height='60' "
          "href='data:image/jpeg;base64," +
              base64 + "'/></svg>",
          Svg(base64).insert(Svg(base64).size() - 6, "<rect width='9' height='9'/>"),
          std::string(svg).insert(svg.find("<image"), "a caption"),
          std::string(svg).replace(svg.size() - 8, 2, "><title/></image>")})
        EXPECT_FALSE(found(other)) << other.substr(0, 160);
}

} // namespace
} // namespace Quorvel::Host
