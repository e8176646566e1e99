/*
 * Checks that a source keeps time with no device open, and that a shipped clip plays to its end
 * through the mixer. The first test moves time with RunSeconds; the second sleeps between frames,
 * since the mixer runs on real time.
 */
#include "host/audio/AudioSource.h"
#include "host/audio/AudioClip.h"
#include "support/HostTest.h"

#include <thread>

namespace Quorvel::Host {
namespace {

class AudioSourceTest : public HostTest
{
protected:
    AudioSource& Source = Node::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice)
{
    const auto second = std::make_shared<AudioClip>(1.0f);
    Source.PlayOneShot(second);
    RunSeconds(0.5f);
    Source.PlayOneShot(second);
    Source.SetPaused(true);
    RunSeconds(2);
    Source.SetPaused(false);
    Source.SetPitch(2);
    // At pitch 2 these 0.4 s use 0.8 s of the 1 s clip, the paused 2 s counting for nothing; 0.2 s
    // more passes its end.
    RunSeconds(0.4f);
    EXPECT_TRUE(Source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(Source.IsPlaying());

    Source.SetClip(second);
    Source.SetLoop(true);
    Source.Play();
    RunSeconds(3);
    EXPECT_TRUE(Source.IsPlaying());
    Source.GetNode().SetActive(false);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaysAShippedClipThroughTheMixer)
{
    EXPECT_THROW(AudioClip(std::filesystem::path("docs/motion.md")), std::runtime_error);

    // Must be set before the device opens, as the library picks its driver then.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    const auto click = std::make_shared<AudioClip>("assets/sounds/Sounds.Effects.BaseClick.ogg");
    EXPECT_FALSE(click->Decode().get().empty());
    Source.PlayOneShot(click);
    ASSERT_TRUE(Source.IsPlaying());
    for (int i = 0; i < 1000 && Source.IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    EXPECT_FALSE(Source.IsPlaying());
}

} // namespace
} // namespace Quorvel::Host
