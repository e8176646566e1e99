#include "host/ui/Image.h"

#include "host/draw/RasterWorkers.h"
#include "host/scene/Engine.h"
#include "host/ui/Renderer.h"
#include "support/HostTest.h"

#include <chrono>
#include <thread>
#include <vector>

namespace Quorvel::Host {
namespace {

class ImageTest : public HostTest
{
protected:
    // Too long to be drawn on the spot, and over the whole screen: what shows until it is made is its draft.
    static std::shared_ptr<Sprite> Backdrop(const char* color)
    {
        return std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1080 1920'><!--" +
                                        std::string(8000, '.') + "--><rect width='1080' height='1920' fill='" + color +
                                        "'/></svg>");
    }
};

TEST_F(ImageTest, ACoverGivenLargeArtWhileShownHasItsDraftMadeByAWorker)
{
    // Drawn once, with a small picture, so that the pixels to a screen unit are known.
    Node& node = Load(R"(<Image rect="fill" fit="Cover"/>)");
    node.GetComponent<Image>()->SetSprite(
        std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 16'/>"));
    Bitmap frame(540, 960);
    Renderer::Draw(frame);

    const auto shown = Backdrop("#336699");
    const auto hidden = Backdrop("#996633");
    node.GetComponent<Image>()->SetSprite(shown);
    Load(R"(<Image rect="fill" fit="Cover" active="false"/>)").GetComponent<Image>()->SetSprite(hidden);
    // A page built ahead is drawn some frames later: frames that do not draw it yet keep the draft coming, and it
    // reaches the cache as a frame begins once it is made.
    for (int frame = 0; frame < 3; ++frame)
        RasterWorkers::Shared().BeginFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RasterWorkers::Shared().BeginFrame();
    const Vec2 draft = Vec2{540, 960} * (1.0f / 6);
    EXPECT_TRUE(shown->IsCached(draft));
    EXPECT_FALSE(hidden->IsCached(draft));
}

TEST_F(ImageTest, ACoverShownBeforeAnyFrameHasItsDraftMadeByAWorkerForTheFirstFrame)
{
    // As the loading screen is: given its art while hidden, shown as the scene is built, drawn after a frame's logic.
    Renderer::ExpectPicture(540, 960);
    const auto art = Backdrop("#336699");
    Node& node = Load(R"(<Image rect="fill" fit="Cover" active="false"/>)");
    node.GetComponent<Image>()->SetSprite(art);
    node.SetActive(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RasterWorkers::Shared().BeginFrame();
    const Vec2 draft = Vec2{540, 960} * (1.0f / 6);
    ASSERT_TRUE(art->IsCached(draft));

    // The frame shows the draft, which it did not have to make.
    const std::size_t misses = RasterCache::Shared().Misses();
    Bitmap frame(540, 960);
    EXPECT_FALSE(Renderer::Draw(frame));
    EXPECT_EQ(RasterCache::Shared().Misses(), misses);
    EXPECT_EQ(frame.Row(480)[270], 0xFF336699);

    // After the first frame, one shown like it is left to the frame that draws it.
    const auto later = Backdrop("#996633");
    Node& next = Load(R"(<Image rect="fill" fit="Cover" active="false"/>)");
    next.GetComponent<Image>()->SetSprite(later);
    next.SetActive(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RasterWorkers::Shared().BeginFrame();
    EXPECT_FALSE(later->IsCached(draft));
}

TEST_F(ImageTest, LargeArtAskedForAheadInAHiddenViewIsSharpInTheFrameThatFirstShowsIt)
{
    // As a won duel's results are: their halo is asked for while the page is hidden, and shown some frames later.
    Bitmap frame(540, 960);
    Renderer::Draw(frame);
    const auto art = Backdrop("#336699");
    Node& view = Load(R"(<Node rect="fill" active="false"><Image rect="fill" fit="Cover"/></Node>)");
    Image& image = *view.GetComponentInChildren<Image>();
    image.SetSprite(art);
    image.PrepareBeforeShown();
    Engine::RunFrame();
    // Frames that do not draw it keep it coming until it is made, however long a loaded machine takes: a second here
    // is some sixty frames of the game's.
    for (int frame = 0; frame < 60 && !art->IsCached(Vec2{540, 960}); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        RasterWorkers::Shared().BeginFrame();
    }
    ASSERT_TRUE(art->IsCached(Vec2{540, 960}));

    // The frame shows it at full size, which it did not have to make, nor a draft in its place.
    view.SetActive(true);
    const std::size_t misses = RasterCache::Shared().Misses();
    Renderer::Draw(frame);
    EXPECT_EQ(RasterCache::Shared().Misses(), misses);
    EXPECT_EQ(frame.Row(480)[270], 0xFF336699);
}

TEST_F(ImageTest, ImagesShownInAFrameHaveTheirIconsMadeByWorkersAsItIsDrawn)
{
    Bitmap frame(540, 960);
    Renderer::Draw(frame);
    const auto icon = [](const std::string& color) {
        return std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'><rect x='20' "
                                        "y='20' width='60' height='60' fill='" +
                                        color + "'/></svg>");
    };
    const auto shown = icon("#336699");
    const auto shownTwice = icon("#993333");
    const auto gone = icon("#339933");
    std::vector<Node*> nodes;
    for (const auto& art : {shown, shownTwice, gone}) {
        Node& node = Load(R"(<Image rect="top-left 100 100" active="false"/>)");
        node.GetComponent<Image>()->SetSprite(art);
        node.SetActive(true);
        nodes.push_back(&node);
    }
    nodes[1]->SetActive(false);
    nodes[1]->SetActive(true);
    nodes[2]->DestroyImmediate();
    Engine::RunFrame();
    // Nothing is left waiting on the drawing stage once the frame is drawn.
    EXPECT_EQ(Engine::At(Stage::Draw).Count(), 0U);

    const Vec2 pixels = Vec2{100, 100} * Renderer::PixelScale();
    // What the workers made reaches the cache as the next frame begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RasterWorkers::Shared().BeginFrame();
    EXPECT_TRUE(shown->IsCached(pixels));
    EXPECT_TRUE(shownTwice->IsCached(pixels));
    EXPECT_FALSE(gone->IsCached(pixels));
}

} // namespace
} // namespace Quorvel::Host
