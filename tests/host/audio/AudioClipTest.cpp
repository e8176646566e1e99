#include "host/audio/AudioClip.h"
#include "support/HostTest.h"

#include <fstream>
#include <iterator>
#include <string>

namespace Quorvel::Host {
namespace {

class AudioClipTest : public HostTest
{
protected:
    const std::filesystem::path Shipped = "assets/sounds/Sounds.Effects.BaseClick.ogg";

    std::filesystem::path Damaged(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string ShippedBytes() const
    {
        std::ifstream file(Shipped, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// A file the sound library cannot find the end of still has the length it plays for, not one that never ends.
TEST_F(AudioClipTest, TellsTheLengthOfAFileDamagedAtItsEnd)
{
    const AudioClip whole(Shipped);
    ASSERT_GT(whole.Length(), 0);
    const std::string bytes = ShippedBytes();

    const AudioClip trailed(Damaged("trailed.ogg", bytes + "not a page"));
    EXPECT_FLOAT_EQ(trailed.Length(), whole.Length());
    EXPECT_TRUE(Logged.Contains("is damaged after its sound ends"));
}

} // namespace
} // namespace Quorvel::Host
