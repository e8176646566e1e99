#include "host/draw/Camera.h"
#include "host/draw/RasterCache.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/SpriteRenderer.h"
#include "support/HostTest.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace Quorvel::Host {
namespace {

std::shared_ptr<Sprite> Art(const std::string& shapes)
{
    return std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 200'>" + shapes +
                                    "</svg>");
}

std::uint32_t PixelOf(const Picture& picture, int x, int y)
{
    const auto raster = picture.RasterAt(picture.Size());
    x -= raster->Left;
    y -= raster->Top;
    return x >= 0 && y >= 0 && x < raster->Ink.Width() && y < raster->Ink.Height() ? raster->Ink.Row(y)[x] : 0;
}

TEST(Sprite, KeepsOnlyItsInkAtTheSizeAskedFor)
{
    const auto raster = Art("<rect x='20' y='100' width='40' height='60'/>")->RasterAt({100, 100});
    EXPECT_EQ(std::tuple(raster->Left, raster->Top, raster->Ink.Width(), raster->Ink.Height()),
              std::tuple(10, 50, 20, 30));
    EXPECT_TRUE(Art("")->RasterAt({100, 100})->Ink.Pixels().empty());

    for (const char* broken :
         {"", "<svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", "<svg viewBox='0 0 9 9'><g></svg>",
          "<svg viewBox='0 0 9 9'><!-- </svg>", "<svg viewBox='0 0 9 9'><g/>"})
        EXPECT_THROW(Sprite{broken}, std::runtime_error) << broken;
}

TEST(Sprite, ANewSpriteOfTheSameArtHasWhatTheLastDrewOnTheSpot)
{
    // An icon, and the draft of a backdrop, which is too large to be drawn on the spot in full.
    const std::string icon = "<rect x='20' y='100' width='40' height='60'/>";
    std::string backdrop;
    while (backdrop.size() < 8000)
        backdrop += "<rect x='" + std::to_string(backdrop.size() % 180) + "' y='30' width='20' height='20'/>";

    const auto drawn = Art(icon)->RasterAt({50, 50});
    EXPECT_EQ(Art(icon)->RasterAt({50, 50}), drawn);
    EXPECT_NE(Art(icon)->RasterAt({60, 60}), drawn);
    EXPECT_NE(Art(icon + "<circle r='5'/>")->RasterAt({50, 50}), drawn);

    const auto draft = Art(backdrop)->DraftFor({600, 600});
    ASSERT_TRUE(draft);
    EXPECT_EQ(Art(backdrop)->DraftFor({600, 600}), draft);
    EXPECT_NE(Art(backdrop)->DraftFor({540, 540}), draft);
    EXPECT_NE(Art(backdrop + icon)->DraftFor({600, 600}), draft);
}

TEST(Sprite, AnIconDrawnOnTheSpotAtOneSizeAfterAnotherIsDrawnAsIfAlone)
{
    // Its reading is kept from one size to the next, as a reward card's face turns over. Another icon drawn between, or
    // one drawn after the last has gone (its reading perhaps at the same address), must neither take that reading nor
    // leave its own to the first.
    const std::string coin = "<defs><linearGradient id='g'><stop offset='0' stop-color='#fc0'/>"
                             "<stop offset='1' stop-color='#a60'/></linearGradient></defs>"
                             "<circle cx='100' cy='100' r='90' fill='url(#g)' stroke='#630' stroke-width='8'/>";
    const std::string gem = "<path d='M100 10 L190 80 L100 190 L10 80 Z' fill='#3af' opacity='0.8'/>";
    const auto turning = Art(coin + "<!--turning-->");
    const auto between = Art(gem + "<!--between-->");
    std::vector<std::tuple<std::string, Vec2, std::shared_ptr<const Raster>>> drawn;
    const auto draw = [&](const Sprite& art, const std::string& shapes, Vec2 size) {
        drawn.emplace_back(shapes, size, art.RasterAt(size));
    };
    draw(*turning, coin, {1, 127});
    draw(*turning, coin, {41, 123});
    draw(*between, gem, {41, 123});
    draw(*turning, coin, {230, 230});
    draw(*turning, coin, {97, 97});
    Art(gem + "<!--gone-->")->RasterAt({60, 60});
    draw(*Art(coin + "<!--after-->"), coin, {60, 60});

    for (const auto& [shapes, size, raster] : drawn) {
        // The same art in another text, so that nothing drawn before is kept for it.
        const auto alone = Art(shapes + "<!--alone-->")->RasterAt(size);
        EXPECT_EQ(std::tuple(raster->Left, raster->Top, raster->Ink.Width(), raster->Ink.Height()),
                  std::tuple(alone->Left, alone->Top, alone->Ink.Width(), alone->Ink.Height()))
            << size.x << "x" << size.y;
        EXPECT_TRUE(std::ranges::equal(raster->Ink.Pixels(), alone->Ink.Pixels())) << size.x << "x" << size.y;
    }
}

TEST(Sprite, SmallArtIsDrawnOnTheSpotUnlessItHasAPattern)
{
    // librsvg fills a pattern slowly at any size, so such art goes to the workers and shows a few frames late.
    const std::string tiles = "<pattern id='p' width='20' height='20' patternUnits='userSpaceOnUse'>"
                              "<rect width='20' height='20'/></pattern><rect width='200' height='200' fill='url(#p)'/>";
    for (const auto& [shapes, onTheSpot] :
         {std::pair{std::string("<rect width='200' height='100'/>"), true}, std::pair{tiles, false}}) {
        const auto art = Art(shapes);
        EXPECT_EQ(art->RasterIfReady({100, 100}) != nullptr, onTheSpot) << shapes;
        for (int frame = 0; frame < 5000 && !art->IsCached({100, 100}); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RasterWorkers::Shared().BeginFrame();
            art->PrepareAt({100, 100});
        }
        const auto raster = art->RasterIfReady({100, 100});
        ASSERT_TRUE(raster) << shapes;
        EXPECT_EQ(raster->Ink.Row(0)[0], 0xFF000000) << shapes;
    }
}

TEST(Sprite, APatternStaysSharpUnderAScaleThatRoundingLeftShortOfOne)
{
    const auto stripes = Art("<pattern id='p' width='200' height='2' patternUnits='userSpaceOnUse'>"
                             "<rect width='200' height='1'/></pattern><rect width='200' height='200' fill='url(#p)'/>");
    Affine almostOne;
    almostOne.Y.y = 0.99999988f;
    const auto raster = stripes->RasterOnPage(200, 200, almostOne);
    ASSERT_EQ(raster->Top, 0);
    for (int y = 100; y < 104; ++y)
        EXPECT_EQ(raster->Ink.Row(y)[100] >> 24, y % 2 ? 0u : 255u) << y;
}

TEST(Sprite, ADraftPreparedAheadIsTheOneAskedForWhenItIsShown)
{
    // Too long to be drawn on the spot, so that the workers make it.
    const auto backdrop =
        std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1080 1920'><!--" +
                                 std::string(8000, '.') + "--><rect width='1080' height='1920' fill='#336699'/></svg>");
    const Vec2 shown{540, 960};
    const Vec2 draft = shown * (1.0f / 6);
    // Asked for again in every frame until a worker has made it, as a sprite shown is.
    for (int frame = 0; frame < 5000 && !backdrop->IsCached(draft); ++frame) {
        backdrop->PrepareDraft(shown);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RasterWorkers::Shared().BeginFrame();
    }
    ASSERT_TRUE(backdrop->IsCached(draft));
    const std::size_t misses = RasterCache::Shared().Misses();
    const auto raster = backdrop->DraftFor(shown);
    EXPECT_EQ(RasterCache::Shared().Misses(), misses);
    EXPECT_EQ(raster->Ink.Row(raster->Ink.Height() / 2)[raster->Ink.Width() / 2], 0xFF336699);
}

TEST(Sprite, ADraftDrawnWhileAWorkerDrawsTheFullSizeLeavesBothRight)
{
    // The worker waits for the reading that the draft makes on the spot, and draws from it.
    for (int round = 0; round < 20; ++round) {
        const auto backdrop = std::make_shared<Sprite>(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1080 1920'><!--" + std::string(8000, '.') +
            std::to_string(round) + "--><rect width='1080' height='1920' fill='#336699'/></svg>");
        const Vec2 shown{540, 960};
        backdrop->PrepareAt(shown);
        const auto draft = backdrop->DraftFor(shown);
        ASSERT_TRUE(draft);
        EXPECT_EQ(draft->Ink.Row(draft->Ink.Height() / 2)[draft->Ink.Width() / 2], 0xFF336699);
        for (int frame = 0; frame < 5000 && !backdrop->IsCached(shown); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RasterWorkers::Shared().BeginFrame();
            backdrop->PrepareAt(shown);
        }
        ASSERT_TRUE(backdrop->IsCached(shown));
        const auto full = backdrop->RasterAt(shown);
        EXPECT_EQ(full->Ink.Row(480)[270], 0xFF336699);
    }
}

TEST(Sprite, ADraftAndTheFullSizeDrawnAfterItAreOfTheirOwnArt)
{
    // The full size is drawn from the reading its draft left; a draft drawn since is of other art and must neither take
    // that reading nor leave its own to the first.
    const auto backdrop = [](const char* fill) {
        return std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1080 1920'><!--" +
                                        std::string(8000, '.') + "--><rect width='1080' height='1920' fill='" + fill +
                                        "'/></svg>");
    };
    const Vec2 shown{540, 960};
    const auto middle = [](const std::shared_ptr<const Raster>& raster) {
        return raster ? raster->Ink.Row(raster->Ink.Height() / 2)[raster->Ink.Width() / 2] : 0u;
    };
    const auto draft = [&](const Sprite& art) {
        for (int frame = 0; frame < 5000 && !art.IsCached(shown * (1.0f / 6)); ++frame) {
            art.PrepareDraft(shown);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RasterWorkers::Shared().BeginFrame();
        }
        return art.IsCached(shown * (1.0f / 6)) ? middle(art.DraftFor(shown)) : 0u;
    };
    const auto fullSize = [&](const Sprite& art) {
        for (int frame = 0; frame < 5000 && !art.IsCached(shown); ++frame) {
            art.PrepareAt(shown);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RasterWorkers::Shared().BeginFrame();
        }
        return art.IsCached(shown) ? middle(art.RasterAt(shown)) : 0u;
    };

    const auto blue = backdrop("#336699");
    const auto red = backdrop("#993333");
    EXPECT_EQ(draft(*blue), 0xFF336699);
    EXPECT_EQ(draft(*red), 0xFF993333);
    EXPECT_EQ(fullSize(*red), 0xFF993333);
    EXPECT_EQ(fullSize(*blue), 0xFF336699);
}

TEST(Sprite, AnIconAboutToBeShownIsMadeByAWorkerUnlessItIsKeptOrLarge)
{
    const std::string icon = "<rect x='20' y='100' width='40' height='60' fill='#336699'/>";
    std::string large;
    while (large.size() < 8000)
        large += "<rect x='" + std::to_string(large.size() % 180) + "' y='30' width='20' height='20'/>";
    // Art drawn on the spot before, as a page built again brings back, is kept by its text.
    Art(icon + "<!--kept-->")->RasterAt({100, 100});
    for (const auto& [shapes, byWorker] :
         {std::pair{icon, true}, std::pair{icon + "<!--kept-->", false}, std::pair{large + "<!--icon-->", false}}) {
        const auto art = Art(shapes);
        for (int frame = 0; frame < (byWorker ? 5000 : 20) && !art->IsCached({100, 100}); ++frame) {
            art->PrepareIcon({100, 100});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RasterWorkers::Shared().BeginFrame();
        }
        EXPECT_EQ(art->IsCached({100, 100}), byWorker) << shapes;
    }
    // What the worker made is what the drawing takes, as it would have drawn it.
    const auto art = Art(icon + "<!--shown-->");
    while (!art->IsCached({100, 100})) {
        art->PrepareIcon({100, 100});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RasterWorkers::Shared().BeginFrame();
    }
    const std::size_t misses = RasterCache::Shared().Misses();
    const auto raster = art->RasterAt({100, 100});
    EXPECT_EQ(RasterCache::Shared().Misses(), misses);
    EXPECT_EQ(std::tuple(raster->Left, raster->Top, raster->Ink.Row(10)[10]), std::tuple(10, 50, 0xFF336699u));
}

TEST(RasterWorkers, KeepsWhatIsPreparedAheadForTheFrameItWasPreparedFor)
{
    // Finished only after the first frame has begun, as art whose load completes a frame later is; then a frame that
    // does not ask for it begins. Asked for the next frame only, it has been dropped by then.
    for (const int frames : {1, 2}) {
        const RasterCache::Key key{NewPictureId()};
        std::promise<void> gate;
        std::promise<void> drawn;
        RasterWorkers::Shared().Prepare(
            key,
            [opened = gate.get_future().share(), &drawn] {
                opened.wait();
                drawn.set_value();
                return std::make_shared<Raster>();
            },
            frames);
        RasterWorkers::Shared().BeginFrame();
        gate.set_value();
        drawn.get_future().wait();
        // The work has returned; its result follows at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        RasterWorkers::Shared().BeginFrame();
        EXPECT_EQ(RasterCache::Shared().Contains(key), frames == 2) << frames;
    }
}

TEST(RasterCache, DropsWhatWasUsedLongestAgo)
{
    MemoryBudget budget(100'000);
    RasterCache cache(budget);
    const auto use = [&](std::uint64_t source) {
        cache.Get({source}, [] {
            auto raster = std::make_shared<Raster>();
            raster->Ink = Bitmap(100, 100);
            return raster;
        });
    };
    for (const std::uint64_t source : {1, 2, 1, 3, 1})
        use(source);
    EXPECT_EQ(cache.Misses(), 3u);
    EXPECT_LE(cache.Bytes(), 100'000u);
    use(2);
    EXPECT_EQ(cache.Misses(), 4u);
}

class CameraTest : public HostTest
{
protected:
    CameraTest()
    {
        AssetStore::Add("Grey", Art("<rect width='200' height='200' fill='#808080'/>"));
        AssetStore::Add("Dot", Art("<rect width='100' height='100' fill='#0000ff'/>"));
        Load(R"(<Node>
                  <Camera name="Eye" orthographicSize="2" cullingLayer="3"/>
                  <Node layer="3">
                    <SpriteRenderer name="Dot" sprite="Dot" order="2"/>
                    <SpriteRenderer name="Hair" sprite="Grey" order="1"/>
                  </Node>
                  <SpriteRenderer sprite="Grey" layer="4" scale="9"/>
                </Node>)");
        Get<Camera>("Eye").SetTargetTexture(Film);
    }

    std::shared_ptr<Texture> Film = std::make_shared<Texture>(400, 400);
};

TEST_F(CameraTest, FilmsItsLayerInOrderOnATransparentGround)
{
    Get<Camera>("Eye").Render();
    EXPECT_EQ(PixelOf(*Film, 150, 150), 0xFF0000FF);
    EXPECT_EQ(PixelOf(*Film, 250, 250), 0xFF808080);
    EXPECT_EQ(PixelOf(*Film, 99, 250), 0u);

    // What it saw outlasts the sprites.
    NodeAt("Eye").SetLocalPosition({0, 1});
    Get<Camera>("Eye").Render();
    NodeAt("Eye").SetActive(false);
    NodeAt("Hair").DestroyImmediate();
    RunFrames();
    EXPECT_EQ(PixelOf(*Film, 250, 350), 0xFF808080);
}

TEST_F(CameraTest, FollowsADyeAndRestsWhileNothingChanges)
{
    const auto dye = std::make_shared<Material>();
    Get<SpriteRenderer>("Hair").SetMaterial(dye);
    dye->SetVector("_HSV", {0, 1, 1, 0});
    RunFrames();
    EXPECT_EQ(PixelOf(*Film, 250, 250), 0xFF808080);

    dye->SetVector("_HSV", {1.0f / 3, 1, 0.8f, 0});
    RunFrames();
    EXPECT_EQ(PixelOf(*Film, 250, 250), 0xFF01CC01);

    dye->SetFloatArray("_ColorMap", std::array{0.0f, 0.5f});
    RunFrames();
    EXPECT_EQ(PixelOf(*Film, 250, 250), 0xFF006600);

    Engine::TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

} // namespace
} // namespace Quorvel::Host
