#include "host/draw/DrawContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvel::Host {
namespace {

struct Frame
{
    float Shown;
    float Resting;
};

// The sizes chosen over a run of frames for a square shown and resting at those widths, each once.
std::vector<float> Chosen(const std::vector<Frame>& frames, bool mayStretch = true)
{
    Bitmap target(1, 1);
    const auto painter = Painter::On(target);
    DrawContext context{*painter, 1, mayStretch};
    SteadyResolution resolution;
    std::vector<float> chosen;
    for (const Frame& frame : frames)
        chosen.push_back(resolution.Choose({frame.Shown, frame.Shown}, {frame.Resting, frame.Resting}, context).x);
    return chosen;
}

TEST(SteadyResolution, HoldsOneSizeWhileTheSizeShownKeepsChanging)
{
    const struct
    {
        const char* Name;
        std::vector<Frame> Frames;
        std::vector<float> Chosen;
    } cases[] = {
        {"scaled up to where it rests", {{100, 200}, {120, 200}, {140, 200}, {200, 200}}, {100, 100, 200, 200}},
        {"at rest", {{200, 200}, {200, 200}}, {200, 200}},
        // A card that opens out: its own size grows, and each frame's size is where it would rest.
        {"its own size growing",
         {{100, 100}, {110, 110}, {125, 125}, {140, 140}, {160, 160}, {160, 160}},
         {100, 100, 100, 140, 140, 160}},
        {"its own size shrinking", {{200, 200}, {180, 180}, {150, 150}, {150, 150}}, {200, 200, 200, 150}},
        // Laid out once more in the frame after its first: no size is made that is never shown.
        {"laid out again once", {{98, 98}, {280, 280}, {280, 280}}, {98, 280, 280}},
    };
    for (const auto& [name, frames, chosen] : cases)
        EXPECT_EQ(Chosen(frames), chosen) << name;
    // A single picture is made at the size shown.
    EXPECT_EQ(Chosen({{100, 100}, {110, 110}, {125, 125}}, false), (std::vector<float>{100, 110, 125})) << "still";
}

} // namespace
} // namespace Quorvel::Host
