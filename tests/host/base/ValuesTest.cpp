/*
 * Checks the small value helpers at their edges: rounding, random draws, transforms, log markup,
 * text wrapping and file access. The cases are independent of one another, apart from the shared
 * state of Random, which is why its test seeds before each run. The file tests work in a temporary
 * folder and also use a few system files that have odd sizes or no end.
 */
#include "host/base/Files.h"
#include "host/base/Geometry.h"
#include "host/base/Log.h"
#include "host/base/Numbers.h"
#include "host/base/Random.h"
#include "host/base/Unicode.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace Quorvel::Host {
namespace {

TEST(Numbers, RoundHalvesToEvenAndSaturate)
{
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Values beyond the range of
    // int stop at its ends, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    // 2 to the power 63 is one more than the largest int64, so a plain cast would be undefined.
    EXPECT_EQ(ToInt64(0x1p63), INT64_MAX);
}

TEST(Random, ASeedRepeatsTheDrawsWithinTheirEnds)
{
    const auto draw = [] {
        std::vector<std::tuple<int, int, double, float>> draws;
        for (int i = 0; i < 1000; ++i) {
            const int whole = Random::Range(INT_MIN, INT_MAX);
            const int small = Random::Range(-2, 3);
            const double unit = Random::NextDouble();
            const float fraction = Random::Value();
            // The upper end is left out, even across the whole range of int, where the width no
            // longer fits in an int.
            EXPECT_TRUE(whole < INT_MAX && small >= -2 && small < 3 && unit < 1 && fraction < 1) << i;
            draws.emplace_back(whole, small, unit, fraction);
        }
        return draws;
    };
    Random::Seed(7);
    const auto first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, -5), 5);
}

TEST(Affine, InverseUndoesAChainOfTransforms)
{
    // The right side applies first: (1, 0) moves to (2, 0), doubles to (4, 0), turns to (0, 4) and
    // moves to (10, 4).
    const Affine chain = Affine::From({10, 0}, 90, {2, 2}) * Affine::From({1, 0});
    EXPECT_LT(glm::distance(chain.Point({1, 0}), Vec2(10, 4)), 1e-4f);
    EXPECT_LT(glm::distance(chain.Inverse().Point({10, 4}), Vec2(1, 0)), 1e-4f);
}

TEST(Log, ReplacesOnlyItsOwnMarkup)
{
    // Has a colour tag to strip, two uses of angle brackets to keep, and a raw escape that must
    // not reach the terminal.
    const char* line = "<color=#FF0000FF>[Tag]</color> List<int> a<b \x1b[2J";
    EXPECT_EQ(Log::StripMarkup(line), "[Tag] List<int> a<b ?[2J");
    EXPECT_THAT(Log::ToTerminalColours(line), testing::StartsWith("\x1b[38;2;255;0;0m[Tag]\x1b[39m"));
}

TEST(Unicode, WrapBreaksAtTheLastSpaceThatFits)
{
    for (const auto& [text, columns, wrapped] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"The data folder is in use", 10, "The data\nfolder is\nin use"},
             {"fits as it is", 13, "fits as it is"},
             {"a /very/long/path b", 5, "a\n/very/long/path\nb"},
             {"kept\nbreaks stay", 6, "kept\nbreaks\nstay"},
             // Characters are counted, not their bytes.
             {"\u00e9\u00e9 \u00e9\u00e9 \u00e9\u00e9", 5, "\u00e9\u00e9 \u00e9\u00e9\n\u00e9\u00e9"},
         })
        EXPECT_EQ(Unicode::Wrap(text, columns), wrapped) << text;
}

TEST(Files, AFailedWriteKeepsTheOldFile)
{
    const TemporaryFolder folder;
    const auto path = folder.Path() / "saves" / "one";
    Files::WriteAtomically(path, "old");
    // A folder with something in it now stands where the temporary file would go, so the write
    // fails before it touches the old file.
    std::filesystem::create_directories(path.string() + ".tmp/in-the-way");
    EXPECT_THROW(Files::WriteAtomically(path, "new"), std::system_error);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Read(folder.Path()));
}

TEST(Files, AFileIsReadWholeWhateverSizeTheSystemGives)
{
    const TemporaryFolder folder;
    // Larger than one typical read. The pattern repeats every 251 bytes, which no power of two
    // divides evenly, so a block lost or read twice would show.
    std::string large(100'000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    Files::WriteAtomically(folder.Path() / "large", large);
    Files::WriteAtomically(folder.Path() / "empty", "");

    EXPECT_EQ(Files::Read(folder.Path() / "large"), large);
    EXPECT_EQ(Files::Read(folder.Path() / "empty"), "");
    EXPECT_EQ(Files::Read(folder.Path() / "missing"), std::nullopt);
    // The system gives such a file a size of nought, and it still has its text.
    const std::optional<std::string> status = Files::Read("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_THAT(*status, testing::HasSubstr("Name:"));
    EXPECT_EQ(status->back(), '\n');
}

TEST(Files, OnlyABoundedRegularFileIsRead)
{
    const TemporaryFolder folder;
    const auto path = [&folder](const char* name) { return folder.Path() / name; };
    Files::WriteAtomically(path("ten"), "0123456789");
    std::filesystem::create_symlink(path("ten"), path("link"));
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", path("endless"));

    EXPECT_EQ(Files::ReadRegular(path("ten"), 10), "0123456789");
    EXPECT_EQ(Files::ReadRegular(path("link"), 10), "0123456789");
    EXPECT_EQ(Files::ReadRegular(path("missing"), 10), std::nullopt);
    // None of these may wait for a writer or read for ever.
    for (const char* name : {"pipe", "endless", "."})
        EXPECT_THROW(Files::ReadRegular(path(name), 10), std::runtime_error) << name;
    // The limit is inclusive: ten bytes pass at 10, and at 9 the file is refused, not cut short.
    EXPECT_THROW(Files::ReadRegular(path("ten"), 9), std::runtime_error);
}

} // namespace
} // namespace Quorvel::Host
