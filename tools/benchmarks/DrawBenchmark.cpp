#include "host/RegisterTypes.h"
#include "host/assets/AssetStore.h"
#include "host/base/Clock.h"
#include "host/draw/Painter.h"
#include "host/draw/RasterWorkers.h"
#include "host/draw/pixels/PixelEffects.h"
#include "host/scene/Engine.h"
#include "host/scene/SceneFile.h"
#include "host/ui/Renderer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Quorvel::Host {
namespace {

constexpr int Columns = 3;
constexpr int Rows = 40;
constexpr int RowHeight = 444;

std::string Card(int index, std::string_view thumbnail)
{
    return fmt::format(R"(
        <RoundedImage rect="top-left 312 420 {} {}" radius="32" shadow="24" shadowDrop="8">
          <Mask rect="top 280" radius="32 32 0 0">
            <Image sprite="Backgrounds.{}" fit="Cover"/>
            <Image rect="fill 12" sprite="{}"/>
          </Mask>
          <Image rect="top-right 48 48 16 16" sprite="Icons.UI.Heart" color="#E0457B"/>
          <Label rect="top 48 288 16" color="#2B1B2E" fontSize="30" text="Garment number {}"/>
          <RoundedImage rect="bottom 60 16 24" radius="30">
            <Gradient from="#E0457B" to="#F2766B" angle="0"/>
            <Label fontSize="30" weight="700" text="&lt;sprite name=cash>{}"/>
          </RoundedImage>
        </RoundedImage>)",
                       48 + index % Columns * 336, index / Columns * RowHeight, index % 10, thumbnail, index,
                       25 * index);
}

/// A screen of cards, run as the window runs it. The argument is the window's width.
class CardScreen : public benchmark::Fixture
{
public:
    void SetUp(benchmark::State& state) override
    {
        RegisterTypes();
        Clock::MakeVirtual(0);
        AssetStore::Open("assets");
        const std::vector<std::string> thumbnails = AssetStore::AddressesStartingWith("Thumbs.1");
        std::string cards;
        for (int index = 0; index < Columns * Rows; ++index)
            cards += Card(index, thumbnails.at(index));
        const std::string xml =
            R"(<RoundedImage color="#FBF5F0"><Mask/><Node name="List">)" + cards + "</Node></RoundedImage>";
        _list = SceneFile(xml, "Cards.xml").Instantiate(&Engine::Root()).Find("List");
        const int width = static_cast<int>(state.range(0));
        _window = Bitmap(width, width * 16 / 9);
        Frame();
    }

    void TearDown(benchmark::State&) override { Engine::Shutdown(); }

protected:
    bool Frame()
    {
        Engine::RunFrame();
        const bool changed = Engine::TakeRedrawRequest();
        if (changed)
            Renderer::Draw(_window);
        return changed;
    }

    void Scroll(benchmark::State& state, int rows)
    {
        float offset = 0;
        for (auto _ : state) {
            offset = std::fmod(offset + 41.3f, static_cast<float>(rows * RowHeight));
            _list->SetAnchoredPosition({0, offset});
            Frame();
        }
    }

    Node* _list = nullptr;
    Bitmap _window;
};

BENCHMARK_DEFINE_F(CardScreen, Scrolling)(benchmark::State& state)
{
    Scroll(state, 2);
}

// Once down the list, so every card is rasterised on the way.
BENCHMARK_DEFINE_F(CardScreen, ScrollingUnseen)(benchmark::State& state)
{
    Scroll(state, Rows);
}

BENCHMARK_DEFINE_F(CardScreen, Scaling)(benchmark::State& state)
{
    int frame = 0;
    for (auto _ : state) {
        _list->SetLocalScale(Vec2{0.86f + 0.02f * static_cast<float>(frame++ % 8)});
        Frame();
    }
}

BENCHMARK_DEFINE_F(CardScreen, Still)(benchmark::State& state)
{
    // Art that comes late from the workers asks for frames until it is all there; count from when it is.
    Renderer::Draw(_window, Renderer::Quality::Still);
    Frame();
    for (auto _ : state)
        state.counters["framesDrawn"] += Frame() ? 1 : 0;
}

// What single shapes cost the painter at full size: a card's worth each, on a screen of 1080x1920.
enum class Shape
{
    Across,
    Down,
    Slanted,
    Solid,
    ShadowUnderCard,
    // A dimming shade over the whole screen, and a shadow under a card that fades in over it.
    Dimmed,
    ShadowUnderFaintCard,
    // A translucent blend from left to right over the lower half of the screen, and down a rounded card.
    FaintPanel,
    FaintCardDown,
    // A closet's page of cells: six cards and their two tags each, opaque and rounded, a few rows of corners apiece.
    Cells,
};

void Shapes(benchmark::State& state)
{
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    const RoundedRect card{Rect::FromSize({90, 600}, {900, 640}), CornerRadii{64}};
    const Color pink{0.88f, 0.27f, 0.48f, 1}, coral{0.95f, 0.46f, 0.42f, 1};
    const Paint white = Paint::Solid({1, 1, 1, 1});
    float shift = 0;
    for (auto _ : state) {
        // Up and down by a fraction of a pixel, as in a scroll.
        const Affine moved = toDevice * Affine::From({0, shift});
        shift = std::fmod(shift + 7.3f, 200.0f);
        switch (static_cast<Shape>(state.range(0))) {
        case Shape::Across:
            painter->Fill(card, moved, {pink, coral, 0});
            break;
        case Shape::Down:
            painter->Fill(card, moved, {pink, coral, 90});
            break;
        case Shape::Slanted:
            painter->Fill(card, moved, {pink, coral, 30});
            break;
        case Shape::Solid:
            painter->Fill(card, moved, white);
            break;
        case Shape::ShadowUnderCard:
            painter->Shadow(card, 48, moved * Affine::From({0, -16}), {0, 0, 0, 0.3f});
            painter->Fill(card, moved, white);
            break;
        case Shape::Dimmed:
            painter->Fill({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice, Paint::Solid({0.1f, 0.05f, 0.15f, 0.55f}));
            break;
        case Shape::ShadowUnderFaintCard:
            painter->Shadow(card, 48, moved * Affine::From({0, -16}), {0, 0, 0, 0.3f});
            painter->Fill(card, moved, Paint::Solid({1, 1, 1, 0.6f}));
            break;
        case Shape::FaintPanel:
            painter->Fill({Rect::FromSize({0, 0}, {1080, 854})}, toDevice,
                          {pink.WithAlpha(0.2f), coral.WithAlpha(0.7f), 0});
            break;
        case Shape::FaintCardDown:
            painter->Fill(card, moved, {pink.WithAlpha(0.5f), coral.WithAlpha(0.5f), 90});
            break;
        case Shape::Cells:
            for (int cell = 0; cell < 6; ++cell) {
                const Vec2 at{610 + cell % 2 * 240, 1300 - cell / 2 * 432};
                painter->Fill({Rect::FromSize(at, {226, 416}), CornerRadii{16}}, moved, white);
                for (int tag = 0; tag < 2; ++tag)
                    painter->Fill({Rect::FromSize(at + Vec2{16, 150 - tag * 36}, {194, 30}), CornerRadii{15}}, moved,
                                  Paint::Solid({0.98f, 0.93f, 0.8f, 1}));
            }
            break;
        }
    }
}

BENCHMARK(Shapes)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// A reward card as it lies tilted in the fan behind the one shown, at 1080x1920: its shadow, its blend, its gold edge.
enum class Tilted
{
    Shadow,
    Blend,
    Card,
    // All three as the card fades in.
    FadingCard,
    // Its shadow as it is dealt, a little larger each time.
    Dealt,
};

void TiltedCard(benchmark::State& state)
{
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const RoundedRect card{Rect::FromSize({-300, -430}, {600, 860}), CornerRadii{44}};
    const Paint blend{{0.3f, 0.16f, 0.35f, 1}, {0.13f, 0.08f, 0.17f, 1}, 90};
    const Color shade{0.13f, 0.08f, 0.17f, 0.4f};
    float turn = 0;
    for (auto _ : state) {
        // Turning a little each time, as while the fan settles.
        const Affine toDevice = Flipped({0, 1920}) * Affine::From({540, 960}, 5 + turn);
        turn = std::fmod(turn + 0.37f, 3.0f);
        const auto what = static_cast<Tilted>(state.range(0));
        const float alpha = what == Tilted::FadingCard ? 0.6f : 1;
        if (what == Tilted::Dealt) {
            const float grown = 0.8f + turn / 15;
            const RoundedRect dealt{{card.Bounds.Min * grown, card.Bounds.Max * grown}, card.Radii * grown};
            painter->Shadow(dealt, 36 * grown, toDevice * Affine::From({0, -16}), shade);
        } else if (what != Tilted::Blend) {
            painter->Shadow(card, 36, toDevice * Affine::From({0, -16}), shade.WithAlpha(shade.A * alpha * alpha));
        }
        if (what != Tilted::Shadow)
            painter->Fill(card, toDevice, blend.Faded(alpha));
        if (what == Tilted::Card || what == Tilted::FadingCard)
            painter->Stroke(card.Grown(-26), 4, toDevice, Paint::Solid({0.85f, 0.66f, 0.3f, alpha}));
        painter->Flush();
    }
}

BENCHMARK(TiltedCard)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The reward cards after a duel at 1080x1920, painted again each frame as the rays behind them turn: two cards fanned
// out behind, tilted (shadow, blend, gold edge), and the one shown upright (shadow, white card, its panel's blend). The
// argument is their alpha in hundredths: 100 as they stand, 60 as they fade in.
void RewardCards(benchmark::State& state)
{
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    const float alpha = static_cast<float>(state.range(0)) / 100;
    const RoundedRect card{Rect::FromSize({-300, -430}, {600, 860}), CornerRadii{44}};
    const RoundedRect panel{Rect::FromSize({-270, -40}, {540, 440}), CornerRadii{24}};
    const Paint blend{{0.3f, 0.16f, 0.35f, alpha}, {0.13f, 0.08f, 0.17f, alpha}, 90};
    const Paint panelBlend{{1, 0.95f, 0.95f, alpha}, {0.99f, 0.9f, 0.92f, alpha}, 90};
    const Color shade{0.13f, 0.08f, 0.17f, 0.4f * alpha};
    const Color gold{0.85f, 0.66f, 0.3f, alpha};
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    for (auto _ : state) {
        for (const float degrees : {-7.0f, 6.0f}) {
            const Affine tilted = toDevice * Affine::From({540 + degrees * 12, 980}, degrees);
            painter->Shadow(card, 36, tilted * Affine::From({0, -16}), shade);
            painter->Fill(card, tilted, blend);
            painter->Stroke(card.Grown(-26), 4, tilted, Paint::Solid(gold));
        }
        const Affine shown = toDevice * Affine::From({540, 960});
        painter->Shadow(card, 40, shown * Affine::From({0, -20}), shade);
        painter->Fill(card, shown, Paint::Solid({1, 1, 1, alpha}));
        painter->Fill(panel, shown, panelBlend);
        painter->Flush();
    }
    painter->PopClip();
}

BENCHMARK(RewardCards)->Arg(100)->Arg(60)->Unit(benchmark::kMillisecond);

// What is clipped by a shape that is not an upright box, at 1080x1920: 0, a tilted card's art under the card's rounded
// shape, as the career's locked chapters are shown; 1, a dimming shade over the whole screen through a rounded hole, as
// a lesson points at a button.
void UnderCurvedClip(benchmark::State& state)
{
    Bitmap art(560, 800);
    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x)
            art.Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 7 % 256) << 16 |
                            static_cast<std::uint32_t>(y * 5 % 256) << 8 | static_cast<std::uint32_t>((x + y) % 256);
    const auto raster = Raster::Trimmed(std::move(art));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const RoundedRect card{Rect::FromSize({-300, -430}, {600, 860}), CornerRadii{44}};
    const RoundedRect button{Rect::FromSize({-180, -70}, {360, 140}), CornerRadii{70}};
    const Affine toDevice = Flipped({0, 1920});
    float turn = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            const Affine tilted = toDevice * Affine::From({540, 960}, -4 - turn);
            turn = std::fmod(turn + 0.37f, 3.0f);
            painter->PushClip(card, tilted);
            painter->Draw(*raster, card.Bounds, tilted, Paint{});
            painter->PopClip();
        } else {
            painter->PushHole(button, toDevice * Affine::From({540, 1400}));
            painter->Fill({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice, Paint::Solid({0.1f, 0.05f, 0.12f, 0.6f}));
            painter->PopClip();
        }
        painter->Flush();
    }
}

BENCHMARK(UnderCurvedClip)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The halo of rays behind the reward cards: fourteen wedges fading outwards, as large as it is shown, turned a little
// each frame over a screen of 1080x1920 inside the rows being painted. The arguments are its size, its alpha in
// hundredths (69 alone, 38 in the results' faded group), and 1 to give each column a shade of its own, so that the
// picture is not of one colour and is read whole.
void TurnedHalo(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const bool shaded = state.range(2) != 0;
    Bitmap rays(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
            const double turn = std::atan2(dy, dx) * 14 / (2 * std::numbers::pi);
            const double out = std::hypot(dx, dy) / (size / 2.0);
            if (out < 1 && std::abs(turn - std::round(turn)) < 0.2) {
                const auto alpha = static_cast<std::uint32_t>(204 * out);
                const std::uint32_t green = shaded ? 0xE2 - x % 8 : 0xE2;
                rays.Row(y)[x] = alpha << 24 | (alpha * green / 255) << 16 | (alpha * 0xA0 / 255) << 8 | alpha;
            }
        }
    const auto raster = Raster::Trimmed(std::move(rays));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    const float alpha = static_cast<float>(state.range(1)) / 100;
    const Rect frame = Rect::FromSize(Vec2{-size / 2.0f}, Vec2{static_cast<float>(size)});
    float degrees = 3;
    for (auto _ : state) {
        degrees = std::fmod(degrees + 0.5f, 360.0f);
        painter->Draw(*raster, frame, toDevice * Affine::From({540, 960}, degrees), Paint::Solid({1, 1, 1, alpha}));
    }
    painter->PopClip();
}

BENCHMARK(TurnedHalo)->ArgsProduct({{400, 1000, 1650}, {69, 38}, {0, 1}})->Unit(benchmark::kMillisecond);

// The halo's rays of 1500 pixels as a reward is shown: art of one colour, tinted gold and turned a little further in
// each of two frames; new art in each show (0), the same held on (1), or new art stretched as it blooms, at 80 and
// 85% (2).
void TintedHaloShown(benchmark::State& state)
{
    constexpr int Size = 1500;
    Bitmap rays(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double dx = x + 0.5 - Size / 2.0, dy = y + 0.5 - Size / 2.0;
            const double turn = std::atan2(dy, dx) * 14 / (2 * std::numbers::pi);
            const double out = std::hypot(dx, dy) / (Size / 2.0);
            if (out < 1 && std::abs(turn - std::round(turn)) < 0.2)
                rays.Row(y)[x] = static_cast<std::uint32_t>(204 * out) * 0x01010101u;
        }
    const auto art = Raster::Trimmed(std::move(rays));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    const Rect frame = Rect::FromSize(Vec2{-Size / 2.0f}, Vec2{static_cast<float>(Size)});
    const Paint gold = Paint::Solid({1, 0.89f, 0.63f, 0.6f});
    const bool held = state.range(0) == 1;
    const bool blooms = state.range(0) == 2;
    auto shown = std::make_shared<Raster>(*art);
    for (auto _ : state) {
        if (!held) {
            state.PauseTiming();
            shown = std::make_shared<Raster>(*art);
            shown->Id = NewPictureId();
            state.ResumeTiming();
        }
        for (const auto& [degrees, scale] : {std::pair{3.0f, 0.8f}, std::pair{3.5f, 0.85f}})
            painter->Draw(*shown, frame, toDevice * Affine::From({540, 960}, degrees, Vec2{blooms ? scale : 1}), gold);
    }
    painter->PopClip();
}

BENCHMARK(TintedHaloShown)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The glow behind a reward card as it blooms: a soft disc of 1188 pixels, tinted, shrunk to the bloom's scale in
// percent and smoothed, upright over a screen of 1080x1920 inside the rows being painted; then (second argument) 1 in a
// band of 240 rows through its middle, or 2 in a box of its left half, as a frame may paint only part of it; or 3,
// whole in the first frame of a show, new art each time, before the workers have made its tinted copy.
void BloomingGlow(benchmark::State& state)
{
    constexpr int Size = 1188;
    Bitmap glow(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double out = std::hypot(x + 0.5 - Size / 2.0, y + 0.5 - Size / 2.0) / (Size / 2.0);
            if (out < 1) {
                const auto alpha = static_cast<std::uint32_t>(255 * (1 - out) * (1 - out));
                glow.Row(y)[x] = alpha * 0x01010101;
            }
        }
    const auto raster = Raster::Trimmed(std::move(glow));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    const float shown = Size * static_cast<float>(state.range(0)) / 100;
    if (state.range(1) == 1)
        painter->PushClip({Rect::FromSize({0, 840}, {1080, 240})}, toDevice);
    else if (state.range(1) == 2)
        painter->PushClip({Rect::FromSize({540 - shown / 2, 960 - shown / 2}, {shown / 2, shown})}, toDevice);
    const Paint tint = Paint::Solid({1, 0.95f, 0.84f, 0.64f});
    const bool first = state.range(1) == 3;
    auto art = raster;
    // After its first frame, as the workers have made it.
    if (!first)
        Tinted(*art, Paint::Solid({1, 0.95f, 0.84f, 1}));
    float nudge = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            // What the workers were asked for in the frame before is dropped.
            RasterWorkers::Shared().BeginFrame();
            art = std::make_shared<Raster>(*raster);
            art->Id = NewPictureId();
            state.ResumeTiming();
        }
        nudge = std::fmod(nudge + 0.37f, 3.0f);
        const Rect frame = Rect::FromSize(Vec2{-(shown + nudge) / 2}, Vec2{shown + nudge});
        painter->Draw(*art, frame, toDevice * Affine::From({540, 960}, 0), tint);
    }
    if (state.range(1) == 1 || state.range(1) == 2)
        painter->PopClip();
    painter->PopClip();
}

BENCHMARK(BloomingGlow)->ArgsProduct({{30, 65, 100}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// A burst of sparkles over a reward card: 30 of a star of 96 pixels, each shown at 24 to 68, turned and smoothed.
void Sparkles(benchmark::State& state)
{
    constexpr int Size = 96;
    Bitmap star(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double dx = std::abs(x + 0.5 - Size / 2.0), dy = std::abs(y + 0.5 - Size / 2.0);
            const double edge = std::sqrt(dx) + std::sqrt(dy) - std::sqrt(Size / 2.0);
            if (edge < 0)
                star.Row(y)[x] = static_cast<std::uint32_t>(255 * std::min(1.0, -edge)) * 0x01010101;
        }
    const auto raster = Raster::Trimmed(std::move(star));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    float turn = 0;
    for (auto _ : state) {
        turn = std::fmod(turn + 7.3f, 360.0f);
        for (int index = 0; index < 30; ++index) {
            const float shown = 24 + static_cast<float>(index * 37 % 45);
            const Vec2 at{300 + static_cast<float>(index * 53 % 480), 700 + static_cast<float>(index * 91 % 520)};
            painter->Draw(*raster, Rect::FromSize(Vec2{-shown / 2}, Vec2{shown}),
                          toDevice * Affine::From(at, turn + static_cast<float>(index) * 29),
                          Paint::Solid({1, 0.91f, 0.66f, 0.9f}));
        }
    }
    painter->PopClip();
}

BENCHMARK(Sparkles)->Unit(benchmark::kMicrosecond);

// What Cairo once sampled itself, at 1080x1920 inside the rows being painted: a card's shadow and the halo of rays
// (1000 pixels, unsmoothed at 0.69) a fraction of a degree off upright, the glow at full size mirrored, and a button's
// short blend (48 pixels down) tilted and upright.
enum class OffUpright
{
    Shadow,
    Halo,
    MirroredGlow,
    TiltedButton,
    UprightButton,
};

void NearlyUpright(benchmark::State& state)
{
    Bitmap picture(1000, 1000);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const double out = std::hypot(x + 0.5 - 500, y + 0.5 - 500) / 500;
            if (out < 1)
                picture.Row(y)[x] = static_cast<std::uint32_t>(255 * (1 - out)) * 0x01010101;
        }
    const auto raster = Raster::Trimmed(std::move(picture));
    Bitmap screen(1080, 1920);
    const auto painter = Painter::On(screen);
    const Affine toDevice = Flipped({0, 1920});
    painter->PushClip({Rect::FromSize({0, 0}, {1080, 1920})}, toDevice);
    const RoundedRect card{Rect::FromSize({-300, -430}, {600, 860}), CornerRadii{44}};
    const RoundedRect button{Rect::FromSize({-300, -24}, {600, 48}), CornerRadii{24}};
    const Paint blend{{0.88f, 0.27f, 0.48f, 1}, {0.95f, 0.46f, 0.42f, 1}, 90};
    float turn = 0;
    for (auto _ : state) {
        turn = std::fmod(turn + 0.13f, 0.6f);
        const Affine at = toDevice * Affine::From({540, 960}, 0.3f + turn);
        switch (static_cast<OffUpright>(state.range(0))) {
        case OffUpright::Shadow:
            painter->Shadow(card, 36, at, {0.13f, 0.08f, 0.17f, 0.4f});
            break;
        case OffUpright::Halo:
            painter->Draw(*raster, Rect::FromSize({-500, -500}, {1000, 1000}), at, Paint::Solid({1, 1, 1, 0.69f}));
            break;
        case OffUpright::MirroredGlow:
            painter->Draw(*raster, Rect::FromSize(Vec2{-(1188 + turn) / 2}, Vec2{1188 + turn}),
                          toDevice * Affine::From({540, 960}, 0, {-1, 1}), Paint::Solid({1, 0.95f, 0.84f, 0.64f}));
            break;
        case OffUpright::TiltedButton:
            painter->Fill(button, toDevice * Affine::From({540, 960}, 4 + turn), blend);
            break;
        case OffUpright::UprightButton:
            painter->Fill(button, toDevice * Affine::From({540, 960 + turn}), blend);
            break;
        }
        painter->Flush();
    }
    painter->PopClip();
}

BENCHMARK(NearlyUpright)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

BENCHMARK_REGISTER_F(CardScreen, Scrolling)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(CardScreen, ScrollingUnseen)->Arg(540)->Iterations(360)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(CardScreen, Scaling)->Arg(540)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(CardScreen, Still)->Arg(540)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quorvel::Host
