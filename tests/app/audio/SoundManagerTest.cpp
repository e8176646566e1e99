/*
 * Plays music and effects through SoundManager and checks which clips sound, how loudly, and which
 * audio sources are free again afterwards. The fixture reads the AudioSource components on the
 * manager's node, so fades are judged by the volumes really set. Loads, delays and fades move on
 * as frames are run, which is why most checks follow RunFrames or RunSeconds. Full music volume is
 * 0.3 throughout.
 */
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "core/prefs/GamePrefs.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/base/Clock.h"
#include "support/game/GameTest.h"

namespace Quorvel::Game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class SoundManagerTest : public GameTest
{
protected:
    // Sound is declared last but has its initialiser run before this body, so it is bound by the
    // time Begin is called.
    SoundManagerTest() { Sound.Begin(); }

    std::vector<AudioSource*> Sources() const { return Sound.GetNode().GetComponents<AudioSource>(); }

    std::vector<std::pair<std::string, float>> Music() const
    {
        std::vector<std::pair<std::string, float>> playing;
        for (const AudioSource* source : Sources())
            if (source->Clip() && source->IsPlaying())
                playing.emplace_back(source->Clip()->Address(), source->Muted() ? 0 : source->Volume());
        // In the order of the sources on the node, not of the calls. A muted source is listed with
        // volume 0, while a stopped one is missing, and the tests rely on that difference.
        return playing;
    }

    static auto At(const std::string& name, float volume)
    {
        // A two-second fade to 0.3 moves 0.005 in a frame of 1/30 second, so the tolerance allows
        // for about four frames of loading and rounding.
        return Pair("Sounds.Music." + name, FloatNear(volume, 0.02f));
    }
    void CrossFadeTo(const std::string& name, float delay = 0)
    {
        Sound.PlayMusicClip(name, true, true, true, 2, true, 1, delay);
    }

    SoundManager& Sound = SoundManager::Create();
};

TEST_F(SoundManagerTest, SwitchesStartOnAndSurviveAReloadThatLeavesNoSourcesBehind)
{
    EXPECT_TRUE(Sound.IsBgmOn() && Sound.IsSfxOn());
    EXPECT_TRUE(GamePrefs::GetBool(GamePrefsParameter::MusicEnabled));
    Sound.SetIsBgmOn(false);
    Sound.PlayMusicClip("Main");
    AudioSource* held = Sound.PlayEffectManually("CardShine");
    RunFrames(2);
    // Music that is switched off still plays, silently.
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0)));

    Sound.End();
    Sound.Begin();
    // This source was handed out before the reload, and returning it now must do no harm.
    Sound.ReturnEffectSourceManually(held);
    EXPECT_FALSE(Sound.IsBgmOn());
    EXPECT_EQ(Sources().size(), 1u);
}

TEST_F(SoundManagerTest, AFadeOutSparesANewerPlayOfTheSamePiece)
{
    Sound.PlayMusicClip("Main");
    RunFrames(2);
    CrossFadeTo("Main");
    RunSeconds(0.5);
    // A quarter of the two seconds has passed, so the newer play is at 0.3 * 0.25 = 0.075. The
    // older one has already lost half its volume, as in a fade of one second.
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0.15f), At("Main", 0.075f)));
    RunSeconds(2);
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0.3f)));
}

TEST_F(SoundManagerTest, AFadeTakesItsFirstStepInTheFrameItStarts)
{
    // Three frames long.
    Sound.PlayMusicClip("Main", true, true, true, 0.1f);
    std::vector<float> heard;
    // Loading may take some frames, so the loop waits for the first sound and then notes three
    // frames in a row. The limit of 30 keeps a clip that never starts from hanging the test.
    for (int frame = 0; frame < 30 && heard.size() < 3; ++frame) {
        RunFrames(1);
        if (!Music().empty())
            heard.push_back(Music().front().second);
    }
    EXPECT_THAT(heard, ElementsAre(FloatNear(0.1f, 1e-4f), FloatNear(0.2f, 1e-4f), FloatNear(0.3f, 1e-4f)));

    Sound.StopAllMusicClips(true, 0.1f);
    // No frame has run since the call, so the first step, from 0.3 to 0.2, is taken within it.
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0.2f)));
    RunFrames(2);
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0)));
    RunFrames(2);
    EXPECT_THAT(Music(), IsEmpty());
}

TEST_F(SoundManagerTest, ASinglePieceCallsOffOneThatIsStillWaiting)
{
    CrossFadeTo("Main", 4);
    RunSeconds(1);
    CrossFadeTo("Duel");
    // Runs past the fourth second, when "Main" would have started had it not been called off.
    RunSeconds(6);
    EXPECT_THAT(Music(), ElementsAre(At("Duel", 0.3f)));
}

TEST_F(SoundManagerTest, ANewerFadeInSilencesAnOlderOne)
{
    CrossFadeTo("Main");
    RunSeconds(1);
    // With the third argument false the older piece is not stopped. It stays in the list, at
    // volume 0.
    Sound.PlayMusicClip("Duel", true, false, true, 2);
    RunSeconds(3);
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0), At("Duel", 0.3f)));
}

TEST_F(SoundManagerTest, PauseLetsAFadeFinishAndCallsOffWhatHasNotStarted)
{
    for (int i = 0; i < 5; ++i) {
        CrossFadeTo("Duel");
        // Paused before a frame has run, so the piece has not started and must not start after
        // Resume.
        Sound.Pause();
        Sound.Resume();
    }
    RunSeconds(1);
    EXPECT_THAT(Music(), IsEmpty());

    CrossFadeTo("Main");
    RunSeconds(0.5);
    Sound.Pause();
    Sound.Resume();
    RunSeconds(2);
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0.3f)));
}

TEST_F(SoundManagerTest, EffectsWaitForTheirDelayAndHeldSourcesRunOut)
{
    Sound.PlayEffect("CardChimes", 1, 0.5f);
    RunSeconds(0.4);
    EXPECT_FALSE(Sources().front()->IsPlaying());
    RunSeconds(0.25);
    EXPECT_TRUE(Sources().front()->IsPlaying());

    AudioSource* octave = Sound.PlayEffectManually("CardShine", 1, 0, 12);
    // A shift of 12 semitones is one octave, which doubles the pitch.
    EXPECT_NEAR(octave->Pitch(), 2, 0.001f);
    EXPECT_TRUE(Sound.PlayEffectManually("CardShine") && Sound.PlayEffectManually("CardShine"));
    // Three sources are held by now, and a fourth is refused with null. Once one is returned, the
    // last line gets that same source again.
    EXPECT_EQ(Sound.PlayEffectManually("CardShine"), nullptr);
    Sound.ReturnEffectSourceManually(nullptr);
    Sound.ReturnEffectSourceManually(octave);
    RunFrames(2);
    EXPECT_FALSE(octave->IsPlaying());
    EXPECT_EQ(Sound.PlayEffectManually("CardShine"), octave);
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndGivesItsSourceBack)
{
    for (int play = 0; play < 5; ++play)
        Sound.PlayMusicClip("Nowhere", true, false);
    Sound.PlayEffect("Nowhere");
    RunFrames(2);
    EXPECT_THAT(Music(), IsEmpty());
    // Takes the expected faults out of the log as it checks them.
    EXPECT_THAT(std::exchange(Logged.Faults, {}), AllOf(SizeIs(5), Each(HasSubstr("Nowhere"))));

    Sound.PlayMusicClip("Main");
    RunFrames(2);
    EXPECT_THAT(Music(), ElementsAre(At("Main", 0.3f)));
}

TEST_F(SoundManagerTest, TheWinterPiecePlaysFromDecemberToMidJanuary)
{
    using namespace std::chrono;
    // Both edges of the season, a day on either side. The span crosses the new year, so December
    // and January each need a case.
    for (const auto& [date, piece] : {std::pair{2025y / 11 / 30, "Main"},
                                      {2025y / 12 / 1, "Christmas"},
                                      {2026y / 1 / 15, "Christmas"},
                                      {2026y / 1 / 16, "Main"}}) {
        Clock::SetUtcNow(static_cast<double>(sys_seconds(sys_days(date)).time_since_epoch().count()));
        EXPECT_EQ(SoundParameters::MainMusicClip(), piece);
    }
    EXPECT_THAT(SoundParameters::StarRewardSounds(2), ElementsAre("StarReward4", "StarReward5"));
}

} // namespace
} // namespace Quorvel::Game
