/*
 * Draws small scenes into bitmaps and checks their pixels, their touches and how much work the
 * drawing took. Screenshot gives a picture drawn afresh, against which frames drawn step by step
 * are compared pixel for pixel. Early tests cover sorting, clipping, fading and text; later ones
 * hand a LastPicture from one Renderer::Draw to the next, so that only what changed is painted
 * again, and read the painted regions from it. Tests that count redraw requests must take the
 * pending one first, since a request stays until it is taken.
 */
#include "host/ui/Renderer.h"

#include "host/base/Global.h"
#include "host/base/Numbers.h"
#include "host/draw/Camera.h"
#include "host/draw/Material.h"
#include "host/draw/RasterCache.h"
#include "host/draw/SpriteRenderer.h"
#include "host/draw/frame/PictureMemory.h"
#include "host/draw/text/TextLayout.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/ParticleEffect.h"
#include "host/ui/TextField.h"
#include "support/HostTest.h"
#include "support/Screenshot.h"

#include <functional>

namespace Quorvel::Host {
namespace {

class RendererTest : public HostTest
{
protected:
    // Registers two sprites that the scenes refer to by name, and lays a white, untouchable sheet
    // under each scene. Bare places therefore read FFFFFF, and a touch on them hits nothing.
    RendererTest()
    {
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
        AssetStore::Add("Square", std::make_shared<Sprite>(svg + "<rect width='100' height='100' fill='#fff'/></svg>"));
        AssetStore::Add("Icons.Inline.dot",
                        std::make_shared<Sprite>(svg + "<circle cx='50' cy='50' r='46' fill='#fff'/></svg>"));
        Load(R"(<RoundedImage color="#FFFFFF"/>)");
    }

    // Takes y from the top, as Screenshot::At does, while HitTest wants it from the bottom. A miss
    // gives an empty name, so a result can be joined to a colour and compared as one string.
    static std::string HitAt(float x, float y)
    {
        const Node* hit = Renderer::HitTest({x, Screen::Height - y});
        return hit ? hit->Name() : "";
    }
};

TEST_F(RendererTest, CanvasesAndWorldSpritesSortTogether)
{
    Load(R"(<Node>
              <RoundedImage name="Over" rect="top-left 100 100" color="#FF0000" touchable="true">
                <Canvas sortingLayer="Overlay"/>
              </RoundedImage>
              <SpriteRenderer sprite="Square" color="#00FF00" sortingLayer="Effects" pixelsPerUnit="0.25" pos="-540 960"/>
              <SpriteRenderer sprite="Square" color="#000000" pixelsPerUnit="0.01"/>
              <RoundedImage name="Page" rect="top-left 400 400" color="#0000FF" touchable="true"/>
            </Node>)");
    const Screenshot shot;
    // The green sprite is 100 / 0.25 = 400 wide around the top left corner, so it reaches 200 into
    // the screen: over Page at 150, but not at 350. Over wins at 50 although it comes first in the
    // tree, for its layer is higher. The black sprite would cover the whole screen, yet sorts
    // beneath even the white sheet.
    EXPECT_EQ(shot.At(50, 50) + shot.At(150, 150) + shot.At(350, 350) + shot.At(450, 450), "FF000000FF000000FFFFFFFF");
    EXPECT_EQ(HitAt(50, 50), "Over");
    // Green is what shows here, but a world sprite takes no touches, so the page under it is hit.
    EXPECT_EQ(HitAt(150, 150), "Page");
}

TEST_F(RendererTest, ANodeAloneIsPlacedAsTheWholeScreenPlacesIt)
{
    // What is above a node clips it, fades it, sorts it and stops its touches; what is beside it is not its own.
    Load(R"(<Node name="Sheet">
              <CanvasGroup alpha="0.5" blocksTouches="false"/>
              <Mask name="Window" rect="top-left 400 400">
                <RoundedImage name="Card" rect="fill -200" color="#FF0000" touchable="true">
                  <Label name="Caption" text="a"/>
                  <RoundedImage name="Badge" rect="top-left 50 50 250 250" touchable="true"><Canvas sortingLayer="Overlay"/></RoundedImage>
                </RoundedImage>
              </Mask>
              <Node name="Panel" rect="bottom 400">
                <Canvas sortingLayer="Overlay"/>
                <RoundedImage name="Back" touchable="true"/>
                <Label name="Title" text="b"><Canvas/></Label>
              </Node>
              <RoundedImage name="Front" rect="top-left 300 300"/>
            </Node>)");
    Node& detached = Load(R"(<RoundedImage name="Loose"/>)");
    detached.SetParent(nullptr);
    // Flattens each graphic into a tuple that can be compared and printed. The order of the list
    // is compared as well, and that is the order of sorting.
    const auto placed = [](const std::vector<Renderer::PlacedGraphic>& graphics) {
        std::vector<std::tuple<std::string, Rect, float, bool>> seen;
        for (const auto& [item, visible, alpha, touchable] : graphics)
            seen.emplace_back(item->GetNode().Name(), visible, alpha, touchable);
        return seen;
    };
    // The reference: everything on the screen is collected and sorted, and only then is what lies
    // outside the node dropped.
    const auto within = [&](const Node& node) {
        std::vector<Renderer::PlacedGraphic> all = Renderer::CollectGraphics();
        std::erase_if(all, [&](const auto& graphic) { return !graphic.Item->GetNode().IsWithin(node); });
        return placed(all);
    };
    const auto check = [&](const char* when) {
        for (const char* name : {"Sheet", "Window", "Card", "Caption", "Badge", "Panel", "Back", "Title", "Front"})
            EXPECT_EQ(placed(Renderer::CollectGraphics(NodeAt(name))), within(NodeAt(name))) << name << ' ' << when;
        // A node with no parent is not on the screen, so it has no graphics to give.
        EXPECT_TRUE(Renderer::CollectGraphics(detached).empty()) << when;
    };

    check("as loaded");
    // Card, Caption and Badge: a child on a canvas of its own still belongs to the node.
    EXPECT_EQ(placed(Renderer::CollectGraphics(NodeAt("Card"))).size(), 3u);
    Get<Canvas>("Panel").SetTouchable(false);
    NodeAt("Window").SetActive(false);
    check("with the window shut");
    // The caption is active itself, but the window above it is not.
    EXPECT_TRUE(Renderer::CollectGraphics(NodeAt("Caption")).empty());
    NodeAt("Window").SetActive(true);
    // Without its own canvas the title falls back to sorting with the panel around it.
    Get<Canvas>("Title").SetEnabled(false);
    Get<CanvasGroup>("Sheet").SetAlpha(1);
    check("with the title's canvas off");
}

TEST_F(RendererTest, DrawingAndTouchingAreSwitchedApart)
{
    Load(
        R"(<Node name="Sheet"><Canvas/><CanvasGroup/><RoundedImage name="Box" color="#000000" touchable="true"/></Node>)");
    auto& canvas = Get<Canvas>("Sheet");
    auto& group = Get<CanvasGroup>("Sheet");
    // Gives the colour and the name hit at one point. The box fills the screen, so a picture 36
    // pixels wide is enough to read it.
    const auto state = [] { return Screenshot(36).At(500, 500) + HitAt(500, 500); };

    group.SetAlpha(0);
    // Alpha 0 hides the box but does not let touches through it.
    EXPECT_EQ(state(), "FFFFFFBox");
    group.SetAlpha(1);
    group.SetInteractable(false);
    // A group that is not interactable still draws and still catches the touch; only
    // AllowsInteraction tells that nothing may answer it.
    EXPECT_EQ(state(), "000000Box");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(NodeAt("Box")));
    group.SetBlocksTouches(false);
    EXPECT_EQ(state(), "000000");
    group.SetBlocksTouches(true);
    canvas.SetTouchable(false);
    EXPECT_EQ(state(), "000000");
    canvas.SetTouchable(true);
    // The group and the touch switch are back on, so what vanishes now is the canvas's doing
    // alone: it takes both the drawing and the touch.
    canvas.SetEnabled(false);
    EXPECT_EQ(state(), "FFFFFF");
}

TEST_F(RendererTest, MasksHolesAndFillsCutWhereTheyShould)
{
    Load(R"(<Node>
              <Mask rect="top-left 400 400" radius="100 0 0 0">
                <RoundedImage name="Clipped" rect="fill -200" color="#FF0000" touchable="true"/>
              </Mask>
              <Image rect="top-left 400 400 0 600" sprite="Square" color="#0000FF" fillAmount="0.25" fillMethod="Vertical"/>
              <DarkLayer rect="bottom 400" color="#000000" holes="#A #B">
                <RoundedImage name="A" rect="top-left 300 300" radius="80" opacity="0"/>
                <RoundedImage name="B" rect="top-left 300 300 200 0" opacity="0"/>
              </DarkLayer>
            </Node>)");
    const Screenshot shot;
    // 10, 10 lies about 127 from the centre of the rounded corner at 100, 100, so outside its
    // radius of 100, while the square corner at 390, 10 stays red. A quarter filled vertically is
    // the bottom one: 900 to 1000 of the image's 600 to 1000. In the dark layer 250, 1700 lies in
    // both holes and must still be open, and 5, 1525 is cut off by the rounding of A.
    const std::tuple<float, float, const char*> expected[] = {
        {10, 10, "FFFFFF"},  {390, 10, "FF0000"},   {410, 200, "FFFFFF"},  {200, 890, "FFFFFF"}, {200, 910, "0000FF"},
        {5, 1525, "000000"}, {100, 1700, "FFFFFF"}, {250, 1700, "FFFFFF"}, {600, 1700, "000000"}};
    for (const auto& [x, y, color] : expected)
        EXPECT_EQ(shot.At(x, y), color) << x << ", " << y;
    // The red image reaches 200 past the mask on each side, so only the mask can stop the touch at
    // 410.
    EXPECT_EQ(HitAt(390, 200), "Clipped");
    EXPECT_EQ(HitAt(410, 200), "");
}

TEST_F(RendererTest, WhatIsCollapsedSpoilsNothingDrawnAfterIt)
{
    // Three ways to have no area: a scale of 0 with a mask, a shadow and a child inside, a
    // flattened label that is also turned, and a rect inset by 2000 on each side, which makes its
    // size negative. The green bar comes last and must come out untouched by them.
    Load(R"(<Node>
              <RoundedImage scale="0" sprite="Square" shadow="20"><Mask/><Label text="a"/></RoundedImage>
              <Label scale="1 0" rotation="30" text="a"/>
              <Image rect="fill 2000" sprite="Square"/>
              <RoundedImage rect="top 100" color="#00FF00"/>
            </Node>)");
    EXPECT_EQ(Screenshot().At(50, 50), "00FF00");
}

TEST_F(RendererTest, AScaleAnimationStretchesOneRasterAndEndsSharp)
{
    Node& image = Load(R"(<Image rect="center 300 300" sprite="Icons.Inline.dot"/>)");
    Bitmap frame(540, 960);
    const std::size_t before = RasterCache::Shared().Misses();
    for (int step = 1; step <= 20; ++step) {
        // Scales from 0.06 to 1.2 in 20 steps. Making a raster for each step would cost 20 misses,
        // where two are allowed.
        image.SetLocalScale(Vec2{0.06f * static_cast<float>(step)});
        Renderer::Draw(frame);
    }
    EXPECT_LE(RasterCache::Shared().Misses() - before, 2u);

    int frames = 0;
    // Taking the request clears it, so the loop ends as soon as a drawing asks for no other. The
    // cap of 5 keeps a renderer that keeps asking from hanging the test.
    for (; frames < 5 && Engine::TakeRedrawRequest(); ++frames)
        Renderer::Draw(frame);
    // One more drawing after the last step is enough to replace the stretched raster with a sharp
    // one.
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(std::ranges::equal(frame.Pixels(), Screenshot().Pixels().Pixels()));
}

TEST_F(RendererTest, SlowArtComesLateButNeverLeavesAHoleAndEndsSharp)
{
    Node& image = Load(R"(<Image rect="fill" fit="Stretch"/>)");
    const auto show = [&](const std::string& color) {
        image.GetComponent<Image>()->SetSprite(
            std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 16'><rect width='9' "
                                     "height='16' fill='" +
                                     color + "'/><circle r='3'/></svg>"));
    };
    Bitmap frame(540, 960);
    show("#0000FF");
    Renderer::Draw(frame);
    // The first sprite goes while it is being drawn.
    show("#FF0000");
    // The view box is 9 wide over 540 pixels, 60 to a unit, so the black circle reaches only 180
    // from the top left corner. The pixel tested is far from it: it must be red in each frame,
    // neither the blue of the sprite before nor the white of the sheet.
    do {
        Renderer::Draw(frame);
        ASSERT_EQ(frame.Row(900)[500], 0xFFFF0000);
    } while (Engine::TakeRedrawRequest());
    EXPECT_TRUE(std::ranges::equal(frame.Pixels(), Screenshot().Pixels().Pixels()));
}

TEST_F(RendererTest, LabelsWrapShrinkAndFindTheirLinks)
{
    Load(R"(<Node>
              <Label name="Long" rect="top-left 300 60" color="#000000" minFontSize="10" text="A rather long line of words"/>
              <Label name="Legal" rect="bottom 100" align="Left" text="Read the &lt;link=terms>terms&lt;/link> now"/>
            </Node>)");
    auto& label = Get<Label>("Long");
    // At its own size the text is too wide and, once wrapped, too high for its box of 300 by 60,
    // so it has to shrink.
    EXPECT_GT(label.PreferredWidth(), 300);
    EXPECT_GT(label.PreferredHeight(), 90);
    const Screenshot shot;
    // Samples every second unit around the box; no ink may fall outside it.
    for (float x = 0; x < 400; x += 2)
        for (float y = 0; y < 120; y += 2)
            ASSERT_TRUE((x < 300 && y < 60) || shot.At(x, y) == "FFFFFF") << x << ", " << y;

    const float bare = label.PreferredWidth();
    label.SetText("<sprite name=\"dot\">" + label.Text());
    EXPECT_GT(label.PreferredWidth(), bare + 36);
    // An inline sprite widens the line but adds nothing to the plain text.
    EXPECT_EQ(label.PlainText(), "A rather long line of words");
    label.SetLiteralText("<b>\xFF");
    // Taken literally, the tag and the broken byte are drawn as characters, so they have a width.
    EXPECT_GT(label.PreferredWidth(), 50);

    auto& legal = Get<Label>("Legal");
    EXPECT_EQ(legal.LinkAt({200, 50}), "terms");
    // 40 falls on the words before the link, and 900 lies beyond the end of the text.
    EXPECT_EQ(legal.LinkAt({40, 50}), std::nullopt);
    EXPECT_EQ(legal.LinkAt({900, 50}), std::nullopt);
    // The middle of a caret's box must lead back to the index it was asked for.
    EXPECT_EQ(legal.IndexAt(legal.CaretAt(4).Center()), 4u);
}

// A text too large for its box takes the largest whole font size that fits, however far it overflowed at its own. Where
// words wrap, the size is looked for with words kept whole, so only that it fits can be seen from here.
TEST_F(RendererTest, ATextShrinksToTheLargestWholeSizeThatFits)
{
    struct Case
    {
        std::string Text;
        bool Wrap;
        Vec2 Box;
    };
    const std::vector<Case> cases{{"A rather long line of words", false, {300, 100}},
                                  {"000000", false, {114, 48}},
                                  {"Every theme, styled to perfection.", false, {816, 50}},
                                  {"Fits as it is", false, {900, 200}},
                                  {"A rather long line of words", true, {300, 60}},
                                  {"Every theme, styled to perfection.", true, {200, 400}}};
    constexpr float Size = 80;
    // As a share of Size: no text may go below 80 * 0.25 = 20.
    constexpr float Smallest = 0.25f;
    for (const Case& fitted : cases) {
        TextLayout layout(fitted.Text, TextStyle{.Size = Size, .Wrap = fitted.Wrap});
        // ScaleToFit answers with a scale, so a result of 0.3 means a font size of 24.
        const float fontSize = layout.ScaleToFit(fitted.Box, Smallest) * Size;
        // Lays the same text out again at the size tried and measures it, allowing half a unit for
        // rounding. It leaves the layout at that size, so the fitted size has to be taken before
        // it is called.
        const auto fits = [&](float tried) {
            layout.Arrange({fitted.Box.x, tried / Size});
            const Rect bounds = layout.Bounds();
            return bounds.Width() <= fitted.Box.x + 0.5f && bounds.Height() <= fitted.Box.y + 0.5f;
        };
        EXPECT_EQ(fontSize, std::round(fontSize)) << fitted.Text;
        EXPECT_TRUE(fits(fontSize)) << fitted.Text << " at " << fontSize;
        // One size up must overflow, or the size chosen was not the largest. A text that kept its
        // full 80 was not shrunk and has no such limit to show.
        if (!fitted.Wrap && fontSize < Size) {
            EXPECT_FALSE(fits(fontSize + 1)) << fitted.Text << " at " << fontSize + 1;
        }
    }
}

TEST_F(RendererTest, ATextMeasuresAsItsShapingDoesInEveryArrangement)
{
    // One text four ways: a measure kept for one way and given to another would show.
    const std::vector<std::string> labels{
        R"(<Label rect="top-left 300 60" minFontSize="10" text="A rather long line of words"/>)",
        R"(<Label rect="top-left 300 40" ellipsis="true" text="A rather long line of words"/>)",
        R"(<Label rect="top-left 120 400" text="A rather long line of words"/>)",
        R"(<Label rect="top-left 900 60" text="A rather long line of words"/>)"};
    // Runs frames and draws before it measures, so that fitting, wrapping and painting have all
    // had their chance to leave something behind that could disturb the numbers.
    const auto measure = [](Label& label) {
        RunFrames();
        const Screenshot drawn;
        return std::vector{label.PreferredWidth(), label.PreferredHeight(), label.CaretAt(20).Min.x,
                           label.CaretAt(20).Min.y};
    };
    std::vector<std::vector<float>> shaped;
    for (const std::string& xml : labels) {
        // Each label is first measured alone with nothing remembered, which gives the values to
        // expect.
        TextLayout::ForgetMeasures();
        Node& alone = Load(xml);
        shaped.push_back(measure(*alone.GetComponent<Label>()));
        alone.DestroyImmediate();
    }
    // Now the four exist at once and nothing is forgotten between them, so they can find each
    // other's measures. The floats must match exactly.
    std::vector<Label*> together;
    for (const std::string& xml : labels)
        together.push_back(Load(xml).GetComponent<Label>());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(measure(*together[i]), shaped[i]) << labels[i];
}

TEST_F(RendererTest, ALabelPaintsFromWhatAnotherPaintedOnlyWhereItWouldPaintTheSame)
{
    // The same text, narrower, wrapped, cut, recoloured and at another scale: a picture kept for one and given to
    // another would show. Each is drawn after all the others, then again with nothing kept.
    const std::vector<std::string> labels{
        R"(<Label rect="top-left 500 120" color="#000000" text="Two words and more"/>)",
        R"(<Label rect="top-left 160 120" color="#000000" text="Two words and more"/>)",
        R"(<Label rect="top-left 160 40" color="#000000" ellipsis="true" wrap="false" text="Two words and more"/>)",
        R"(<Label rect="top-left 500 120" color="#CC2200" text="Two words and more"/>)",
        R"(<Label rect="top-left 500 120" color="#000000" text="Two words and more" scale="1.5"/>)"};
    // Gives back a copy of the pixels, since the screenshot ends with the call. The label is
    // destroyed before the next one loads, so that each picture shows one label only.
    const auto draw = [this](const std::string& xml, int width) {
        Node& label = Load(xml);
        RunFrames();
        const Screenshot shot(width);
        const auto pixels = shot.Pixels().Pixels();
        label.DestroyImmediate();
        RunFrames();
        return std::vector<std::uint32_t>(pixels.begin(), pixels.end());
    };
    for (const int width : {540, 1080}) {
        // This round only fills what is kept; its pictures are thrown away.
        for (const std::string& xml : labels)
            draw(xml, width);
        for (const std::string& xml : labels) {
            // The first picture may use what the round above left, the second is made after it was
            // forgotten, and both must be equal.
            const std::vector<std::uint32_t> kept = draw(xml, width);
            TextLayout::ForgetMeasures();
            EXPECT_EQ(kept, draw(xml, width)) << xml << " at " << width;
        }
    }
}

TEST_F(RendererTest, OnlyWhatTheMasksLetShowAsksForAFrame)
{
    // Two pages side by side in a window, as tabs slide; the right one is out of sight.
    Load(R"(<Mask name="Window">
              <Node name="Strip" rect="span 0 0 2 1">
                <Mask name="Left" rect="span 0 0 0.5 1"><Label name="Shown" text="a"/></Mask>
                <Mask name="Right" rect="span 0.5 0 1 1">
                  <Label name="Hidden" text="a"/>
                  <Node name="Popup"><Canvas sortingLayer="Overlay"/><Label name="Floating" text="a"/></Node>
                </Mask>
              </Node>
            </Mask>)");
    Node& strip = NodeAt("Strip");
    // Tells whether the change itself asks for a frame. Frames run first so that loading and
    // earlier changes settle, and the request they left is taken before the change is made.
    const auto asks = [](const std::function<void()>& change) {
        RunFrames();
        Engine::TakeRedrawRequest();
        change();
        return Engine::TakeRedrawRequest();
    };
    const auto text = [](const char* name, const char* text) { return [=] { Get<Label>(name).SetText(text); }; };

    // The strip is twice as wide as the window, so its right half lies a whole screen outside and
    // Window cuts it away.
    EXPECT_FALSE(asks(text("Hidden", "b")));
    EXPECT_TRUE(asks(text("Shown", "b")));
    // This one is in the same hidden page, but the overlay canvas around it lifts it out of the
    // masks.
    EXPECT_TRUE(asks(text("Floating", "b")));
    // Leaving a place in sight is seen there.
    EXPECT_TRUE(asks([&] { NodeAt("Shown").SetParent(&NodeAt("Right")); }));
    // The label now belongs to the right page, so the same call that asked before no longer does.
    EXPECT_FALSE(asks(text("Shown", "c")));
    // The window slides over, and the other page is seen.
    EXPECT_TRUE(asks([&] { strip.SetAnchoredPosition({-Screen::Width, 0}); }));
    EXPECT_TRUE(asks(text("Hidden", "c")));
    // It moved to the right page earlier, and that page is the one in sight now.
    EXPECT_TRUE(asks(text("Shown", "d")));
}

TEST_F(RendererTest, AFullScreenPictureHidesWhatIsBehindUntilItFadesOrIsCut)
{
    // Behind it, a page with art that is slow to draw, as under a loading screen.
    Load(R"(<Node>
              <RoundedImage rect="fill" color="#FF0000"/>
              <Image name="Art" rect="fill" fit="Stretch"/>
            </Node>)");
    Get<Image>("Art").SetSprite(std::make_shared<Sprite>("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 "
                                                         "16'><circle cx='4.5' cy='8' r='3' fill='#0000FF'/></svg>"));
    Node& cover =
        Load(R"(<Image name="Cover" rect="fill" fit="Cover" sprite="Square" color="#00FF00"><CanvasGroup/></Image>)");
    Bitmap frame(540, 960);
    const auto at = [&frame](int x, int y) { return frame.Row(y)[x] & 0xFFFFFF; };
    // Draws until no further frame is asked for, then tells whether the result equals a picture
    // drawn from nothing.
    const auto settle = [&frame] {
        do
            Renderer::Draw(frame);
        while (Engine::TakeRedrawRequest());
        return std::ranges::equal(frame.Pixels(), Screenshot().Pixels().Pixels());
    };

    EXPECT_TRUE(settle());
    EXPECT_EQ(at(0, 0), 0x00FF00u);
    EXPECT_EQ(at(270, 480), 0x00FF00u);

    // What was hidden had its art all the same: the first frame without the cover shows it.
    cover.SetActive(false);
    // Hiding the cover asked for a frame itself. That request is taken here, so that one found
    // after the drawing could only mean that the art was not ready.
    Engine::TakeRedrawRequest();
    Renderer::Draw(frame);
    EXPECT_FALSE(Engine::TakeRedrawRequest());
    // The circle is centred at 270, 480 with a radius of 3 * 60 = 180 pixels, so the corner shows
    // the red page instead.
    EXPECT_EQ(at(270, 480), 0x0000FFu);
    EXPECT_EQ(at(5, 5), 0xFF0000u);

    cover.SetActive(true);
    EXPECT_TRUE(settle());
    Get<CanvasGroup>("Cover").SetAlpha(0.5f);
    EXPECT_TRUE(settle());
    // A blend is neither the pure cover nor the pure page, so the page must have been painted
    // beneath it again.
    EXPECT_NE(at(5, 5), 0x00FF00u);
    EXPECT_NE(at(5, 5), 0xFF0000u);

    Get<CanvasGroup>("Cover").SetAlpha(1);
    Get<Image>("Cover").SetFillAmount(0.5f);
    EXPECT_TRUE(settle());
    // Half a fill keeps the left side: 535 is open to the page, and 5 is still covered.
    EXPECT_EQ(at(535, 5), 0xFF0000u);
    EXPECT_EQ(at(5, 955), 0x00FF00u);
}

TEST_F(RendererTest, ParticlesRunOutAfterAStopAndThenCostNoFrames)
{
    Load(
        R"(<ParticleEffect name="Outer" playOnShow="false"><ParticleEffect name="Inner" playOnShow="false" rate="30" lifetime="1"/></ParticleEffect>)");
    auto& inner = Get<ParticleEffect>("Inner");
    Get<ParticleEffect>("Outer").Play();
    RunSeconds(2);
    // Playing the outer effect starts the inner one too. At 30 a second with a life of 1 second,
    // about 30 are alive once the first have begun to die, hence the run of 2 seconds.
    EXPECT_NEAR(static_cast<double>(inner.ParticleCount()), 30, 2);

    Get<ParticleEffect>("Outer").Stop();
    // A particle has at most 1 second left, which passes in a quarter of one at four times the
    // speed, so 0.4 is enough for the last to go.
    inner.SetSpeed(4);
    RunSeconds(0.4);
    EXPECT_FALSE(inner.IsPlaying());
    Engine::TakeRedrawRequest();
    RunFrames();
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

TEST_F(RendererTest, DrawsEveryKindOfGraphic)
{
    Load(AssetStore::ReadFile("tests/host/ui/Graphics.xml"));
    // One texture is both the camera's target and the picture shown by Film, so what the camera
    // sees appears on the page.
    const auto film = std::make_shared<Texture>(300, 240);
    Get<Camera>("Eye").SetTargetTexture(film);
    Get<TextureImage>("Film").SetTexture(film);
    const auto dye = std::make_shared<Material>();
    dye->SetVector(Material::HsvProperty, {0.93f, 0.7f, 0.9f, 0});
    Get<SpriteRenderer>("Hair").SetMaterial(dye);
    RunSeconds(1);
    // The caret blinks; just after a focus it shows.
    Get<TextField>("Field").Focus();
    RunFrames();
    // The top byte is the alpha. Over an opaque sheet it must stay 255, whatever is blended on
    // top.
    EXPECT_TRUE(std::ranges::all_of(Screenshot().Pixels().Pixels(), [](auto pixel) { return pixel >> 24 == 255; }));
    Screenshot::KeepForReview("graphics");
}

// A small patch moved over every kind of graphic cuts each of them at the edges of what is painted again.
TEST_F(RendererTest, PaintingWhereItChangedLeavesWhatAFullDrawingWould)
{
    Load("<Node>" + AssetStore::ReadFile("tests/host/ui/Graphics.xml") +
         R"(<RoundedImage name="Patch" rect="top-left 37 29" color="#FF000080"/></Node>)");
    Node& patch = NodeAt("Patch");
    RunSeconds(1);
    for (const int width : {540, 1080}) {
        Bitmap pixels(width, width * 16 / 9);
        Renderer::LastPicture last;
        // With Verify on, the check of a partial painting is read from Logged.Faults, which has to
        // stay empty after each drawing.
        last.Verify = true;
        Renderer::Draw(pixels, Renderer::Quality::Still, &last);
        // The steps, 83 and 113, are no multiples of the patch's 29 and 37, so its edges cross the
        // graphics at ever different offsets, 240 places for each width. At 540 pixels a unit is
        // half a pixel, and the edges often fall between two.
        for (float y = 3; y < Screen::Height; y += 83)
            for (float x = 5; x < Screen::Width; x += 113) {
                patch.SetAnchoredPosition({x, -y});
                Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
                ASSERT_EQ(Logged.Faults, std::vector<std::string>{}) << x << ", " << y << " at " << width;
            }
    }
}

// Each change paints again where it was and where it is, and nowhere far from that; the picture is what a drawing in
// full gives.
TEST_F(RendererTest, AChangePaintsWhereItWasAndIsAndNowhereElse)
{
    // Painted and Kept hold heights in screen units from the top: rows that must lie in a painted
    // region, and rows that must lie in none.
    struct Case
    {
        const char* What;
        std::function<void()> Change;
        std::vector<float> Painted;
        std::vector<float> Kept;
    };
    const Case cases[] = {
        {"moved",
         [] {
             // The box goes from 200 to 300 down to 400 to 500, so both 250 and 450 have to be
             // painted.
             NodeAt("Box").SetAnchoredPosition({100, -400});
         },
         {250, 450},
         {650, 1150}},
        {"hidden", [] { NodeAt("Box").SetActive(false); }, {250}, {450, 650}},
        {"destroyed", [] { NodeAt("Box").DestroyImmediate(); }, {250}, {650}},
        {"put behind", [] { NodeAt("Box").SetAsFirstSibling(); }, {250}, {650}},
        {"faded", [] { Get<RoundedImage>("Faded").SetAlpha(0.3f); }, {650}, {250, 1150}},
        {"recoloured under a mask",
         [] {
             // The window starts at 1000 and the bar 150 below that, so it covers 1150 to 1250.
             // The bar above it, at 1050, must be left alone.
             Get<RoundedImage>("Window/Content/Second").SetColor({0, 0, 1, 1});
         },
         {1200},
         {250, 1050}},
        {"scrolled",
         [] {
             NodeAt("Window/Content").SetAnchoredPosition({0, 50});
         },
         {1050, 1250},
         {250, 1500}},
        {"mask moved",
         [] {
             // The window goes from 1000 to 1300 down to 1100 to 1400: 1050 lies only in the old
             // place and 1350 only in the new.
             NodeAt("Window").SetAnchoredPosition({100, -1100});
         },
         {1050, 1350},
         {250, 1700}},
    };
    for (const Case& change : cases) {
        Node& screen = Load(R"(<Node>
                  <RoundedImage name="Backdrop" color="#FBF5F0"/>
                  <RoundedImage name="Box" rect="top-left 100 100 100 200" radius="24" color="#E0457B"/>
                  <RoundedImage name="Faded" rect="top-left 100 100 100 600" shadow="20" color="#3FA98B"/>
                  <Mask name="Window" rect="top-left 400 300 100 1000" radius="40">
                    <Node name="Content" rect="top-left 400 900">
                      <RoundedImage rect="top-left 400 100" color="#D9A441"/>
                      <RoundedImage name="Second" rect="top-left 400 100 0 150" color="#2B1B2E"/>
                      <RoundedImage rect="top-left 400 100 0 300" color="#F2766B"/>
                      <RoundedImage rect="top-left 400 100 0 450" color="#3A2145"/>
                      <RoundedImage rect="top-left 400 100 0 600" color="#7A6A78"/>
                    </Node>
                  </Mask>
                </Node>)");
        Bitmap pixels(540, 960);
        Renderer::LastPicture last;
        last.Verify = true;
        // The first drawing has no earlier picture to lean on, so it paints everything and leaves
        // the state that the second is compared with.
        Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
        change.Change();
        RunFrames();
        Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
        // The picture has half a pixel to a unit, so a height of 250 is row 125. Regions include
        // their top row and exclude their bottom one.
        const auto painted = [&](float y) {
            return std::ranges::any_of(last.Painted(), [&](const PixelRect& region) {
                return region.Top <= ToInt(y / 2) && ToInt(y / 2) < region.Bottom;
            });
        };
        for (const float y : change.Painted)
            EXPECT_TRUE(painted(y)) << change.What << " at " << y;
        for (const float y : change.Kept)
            EXPECT_FALSE(painted(y)) << change.What << " at " << y;
        EXPECT_TRUE(std::ranges::equal(pixels.Pixels(), Screenshot().Pixels().Pixels())) << change.What;
        EXPECT_EQ(Logged.Faults, std::vector<std::string>{}) << change.What;
        // The next case loads the same names again, so this scene has to be gone by then.
        screen.DestroyImmediate();
    }
}

// A page's background, a square box of an opaque colour, hides what lies wholly beneath it: what changes there paints
// nothing. One that is see-through, or leaves a corner of it out, does not.
TEST_F(RendererTest, APlainOpaqueBoxHidesWhatLiesWhollyBehindIt)
{
    // Beneath covers 20 to 220 both ways. Half a horizontal fill reaches 540 and still covers it,
    // while half a vertical one fills only the lower part of the screen. An inset of 2 does not
    // reach it. The last box starts at 30 and leaves a strip of 10 open, and the colour ending in
    // F0 is not quite opaque.
    const std::vector<std::pair<std::string, bool>> cases{
        {R"(rect="fill" color="#FBF5F0")", true},
        {R"(rect="fill" color="#FBF5F0" border="8" borderColor="#00000080")", true},
        {R"(rect="fill" color="#FBF5F0" radius="30")", false},
        {R"(rect="fill" color="#FBF5F0F0")", false},
        {R"(rect="fill" color="#FBF5F0" fillAmount="0.5")", true},
        {R"(rect="fill" color="#FBF5F0" fillAmount="0.5" fillMethod="Vertical")", false},
        {R"(rect="fill 0 0 0 2" color="#FBF5F0")", true},
        {R"(rect="top-left 200 200 30 30" color="#FBF5F0")", false}};
    for (const auto& [box, hides] : cases) {
        Node& screen = Load(R"(<Node>
                                 <RoundedImage name="Beneath" rect="top-left 200 200 20 20" color="#3A2145"/>
                                 <RoundedImage name="Page" )" +
                            box + R"(/>
                               </Node>)");
        Bitmap pixels(540, 960);
        Renderer::LastPicture last;
        last.Verify = true;
        Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
        Get<RoundedImage>("Beneath").SetColor(Color{0.9f, 0.1f, 0.1f, 1});
        RunFrames();
        Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
        // Checked both ways: a box that hides must leave nothing to paint, and one that does not
        // must leave something.
        EXPECT_EQ(last.Painted().empty(), hides) << box;
        EXPECT_TRUE(std::ranges::equal(pixels.Pixels(), Screenshot().Pixels().Pixels())) << box;
        EXPECT_EQ(Logged.Faults, std::vector<std::string>{}) << box;
        screen.DestroyImmediate();
    }
}

// Under rays that turn every frame, the town, the page and the shade stay as they were: each frame pastes a copy of
// them where it paints, and still comes out as a drawing in full would.
TEST_F(RendererTest, AFramePaintsOverACopyOfWhatItSharesWithTheLast)
{
    Load(R"(<Node>
              <RoundedImage name="Town" color="#3A2145"/>
              <RoundedImage name="Page" rect="fill 40" radius="30" shadow="20" color="#FBF5F0"/>
              <RoundedImage name="Shade" color="#2B1B2E80"/>
              <Image name="Rays" rect="center 600 600" sprite="Square" color="#FFE2A0B0"/>
              <RoundedImage name="Card" rect="center 300 400" radius="24" color="#E0457B"/>
            </Node>)");
    const PictureMemory& memory = Global<PictureMemory>();
    float turn = 0;
    // Turns the rays a little further each time, so each frame has something to paint, while what
    // lies beneath them stays the same unless the test changes it.
    const auto frame = [&](Bitmap& pixels, Renderer::LastPicture& last) {
        NodeAt("Rays").SetRotation(turn += 7);
        RunFrames();
        Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
    };
    for (const int width : {540, 1080}) {
        Bitmap pixels(width, width * 16 / 9);
        Renderer::LastPicture last;
        last.Verify = true;
        // Starts from a whole picture, so that the frames after it can paint only in part.
        Renderer::Draw(pixels, Renderer::Quality::Still, &last);
        for (int count = 0; count < 12; ++count) {
            // Inside what is kept, and in front of it.
            if (count == 4)
                Get<RoundedImage>("Page").SetColor({0.98f, 0.9f, 0.9f, 1});
            if (count == 8)
                NodeAt("Card").SetAnchoredPosition({20, -30});
            frame(pixels, last);
            ASSERT_EQ(Logged.Faults, std::vector<std::string>{}) << count << " at " << width;
        }
        // A copy as wide as the picture shows that one is held for this size, not left over from
        // the last.
        EXPECT_EQ(memory.Copy().Width, width);
        ASSERT_EQ(last.Painted().size(), 1u);
        // The 600 square is at most about 849 across when turned, some 35% of the screen, so
        // painting three quarters would mean that more than the rays was painted.
        EXPECT_LT(last.Painted().front().Area(), pixels.Pixels().size() * 3 / 4);
        EXPECT_TRUE(std::ranges::equal(pixels.Pixels(), Screenshot(width).Pixels().Pixels())) << width;
    }

    // What changes at the very bottom of the picture leaves nothing worth keeping, and the copy goes.
    Bitmap pixels(540, 960);
    Renderer::LastPicture last;
    last.Verify = true;
    // One frame more than Patience, each with another blue for the town at the bottom, so no two
    // frames in a row share anything above it. A width of 0 then means that no copy is held.
    for (int count = 0; count <= PictureMemory::Patience; ++count) {
        Get<RoundedImage>("Town").SetColor({0.2f, 0.1f, static_cast<float>(count) / 100, 1});
        frame(pixels, last);
    }
    EXPECT_EQ(memory.Copy().Width, 0);
}

// An opaque card hides what lies under it. What it hides whole is left out, and what it hides in part (turning rays, a
// stretched glow, a tilted card's shadow, a shade) is painted through a hole; the picture comes out as one drawn in
// full with nothing left out, however the card moves, turns and fades, and whether the copy kept is pasted or not.
TEST_F(RendererTest, WhatAnOpaqueCardHidesIsLeftOutAndThePictureStaysAsDrawn)
{
    // The card covers 240 to 840 across and 530 to 1390 down. Under lies wholly behind it, Fan
    // shows only at its edges because it is tilted, and Corner stands clear of it.
    Load(R"(<Node>
              <RoundedImage name="Town" color="#3A2145"/>
              <RoundedImage name="Shade" color="#2B1B2E80"/>
              <Image name="Rays" rect="center 900 900" sprite="Square" color="#FFE2A0B0"/>
              <Image name="Glow" rect="center 700 700" sprite="Icons.Inline.dot" color="#FFF3D6"/>
              <RoundedImage name="Fan" rect="center 600 860" rotation="5" radius="44" shadow="36" shadowDrop="16"
                            shadowColor="#0000004D"><Gradient from="#4C2A5A" to="#221430"/></RoundedImage>
              <Image name="Under" rect="center 170 170" sprite="Icons.Inline.dot" color="#F6C667"/>
              <RoundedImage name="Card" rect="center 600 860" radius="44" shadow="36" shadowDrop="16"
                            shadowColor="#0000004D" color="#FFFFFF"/>
              <RoundedImage name="Corner" rect="top-left 200 200 40 40" color="#E0457B"/>
            </Node>)");
    for (const int width : {540, 1080}) {
        Bitmap pixels(width, width * 16 / 9);
        Renderer::LastPicture last;
        last.Verify = true;
        Renderer::Draw(pixels, Renderer::Quality::Still, &last);
        for (int count = 0; count < 16; ++count) {
            NodeAt("Rays").SetRotation(static_cast<float>(count) * 7);
            // From 0.4 to 1.15, so the glow grows from 280 across, hidden whole, to 805, wider
            // than the card.
            NodeAt("Glow").SetLocalScale(Vec2{0.4f + static_cast<float>(count) * 0.05f});
            Node& card = NodeAt("Card");
            // Upright in every second frame, and tilted by 3 or -2 degrees in between.
            card.SetRotation(count % 4 == 1 ? 3.0f : count % 4 == 3 ? -2.0f : 0.0f);
            // Steps of 13.5 and 7.25 put the card's edges between pixels, where an edge is only
            // partly covered and what lies behind it still counts.
            card.SetAnchoredPosition({static_cast<float>(count % 5) * 13.5f, static_cast<float>(count % 3) * -7.25f});
            // In the tenth frame the card is half faded and hides nothing, so what was left out
            // before has to be there at once.
            Get<RoundedImage>("Card").SetAlpha(count == 9 ? 0.5f : 1.0f);
            // The town changes now and then, so that the copy is spoiled and brought up again.
            if (count % 6 == 5)
                Get<RoundedImage>("Town").SetColor({0.2f, 0.1f, static_cast<float>(count) / 50, 1});
            RunFrames();
            Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
            ASSERT_EQ(Logged.Faults, std::vector<std::string>{}) << count << " at " << width;
        }
    }
}

TEST_F(RendererTest, NothingChangedPaintsNothingAndANewSizeOrAStillPaintsAll)
{
    Load(R"(<RoundedImage rect="top-left 100 100 100 200" color="#E0457B"/>)");
    const std::vector<PixelRect> all{{0, 0, 540, 960}};
    Bitmap pixels(540, 960);
    Renderer::LastPicture last;
    Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
    // One LastPicture goes through the whole test, and each drawing is judged against the one
    // before. This first one has nothing before it.
    EXPECT_EQ(last.Painted(), all);
    Renderer::Draw(pixels, Renderer::Quality::Moving, &last);
    EXPECT_EQ(last.Painted(), std::vector<PixelRect>{});
    Renderer::Draw(pixels, Renderer::Quality::Still, &last);
    // A still is painted whole even though nothing has changed since the last drawing.
    EXPECT_EQ(last.Painted(), all);
    Bitmap larger(1080, 1920);
    Renderer::Draw(larger, Renderer::Quality::Moving, &last);
    // The picture held is of another size, so none of it can be used. The extra brackets keep the
    // macro from splitting the list at its commas.
    EXPECT_EQ(last.Painted(), (std::vector<PixelRect>{{0, 0, 1080, 1920}}));
}

} // namespace
} // namespace Quorvel::Host
