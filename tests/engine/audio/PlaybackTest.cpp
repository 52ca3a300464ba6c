/*
 * Checks when sounds start, hold and end, and what reaches the device, by stepping frames of 1/60
 * s against the null device. Sources are made by the fixture's NewSource and played on the shared
 * audio module; the tests then look at the source's own state, the module's count of live voices
 * or the device's list of voices. Clip lengths are picked to come out at whole frames where
 * possible, so a test can check the last sounding frame and the one that ends it.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace cabbie {
namespace {

using testkit::AudioFixture;
using testkit::Tone;

struct EndCase {
    double length;  // s
    float pitch;
    int frames;  // 1/60 s frames until it has ended
};

// Joins the fixture's world and device with a case parameter, so each case runs in a fresh engine.
class OneShotEnds : public AudioFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OneShotEnds, AfterClipLengthOverPitch) {
    const EndCase c = GetParam();
    AudioSource& s = NewSource("horn");
    s.pitch = c.pitch;
    s.PlayOneShot(Tone(c.length));
    EXPECT_TRUE(s.isPlaying());
    // Stopping one frame short and then stepping once more pins the end to a single frame, so both
    // an early and a late end fail.
    world.Frames(c.frames - 1);
    EXPECT_TRUE(s.isPlaying()) << "ended early";
    world.Frame();
    EXPECT_FALSE(s.isPlaying()) << "still sounding after " << c.frames << " frames";
    EXPECT_TRUE(device().voices().empty());
}

// Frames are length / pitch * 60: 0.25 s at 1.5 gives 10, and 1 s at half speed gives 120.
INSTANTIATE_TEST_SUITE_P(Audio, OneShotEnds,
                         ::testing::Values(EndCase{0.5, 1.0f, 30}, EndCase{0.5, 2.0f, 15},
                                           EndCase{1.0, 0.5f, 120}, EndCase{1.0, 1.0f, 60},
                                           EndCase{0.25, 1.5f, 10}));

TEST_F(AudioFixture, PlayedClipEndsLikeAOneShotAndReportsItsTime) {
    AudioSource& s = NewSource("coin", Tone(0.5));
    s.Play();
    world.Frames(15);
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    world.Frames(15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, PitchChangedMidwayChangesTheRestOnly) {
    AudioSource& s = NewSource("engine", Tone(1.0));
    s.Play();
    world.Frames(30);  // half way at pitch 1
    // Set in the next frame's Update, the new rate holds from the end of that frame: 31/60 s
    // at 1x, then the remaining 29/60 s of clip at 2x take 14.5 frames.
    s.pitch = 2.0f;
    // The first of these frames still runs at 1x, reaching 31/60 s; the other 14 add 28/60 s,
    // which leaves 1/60 s of clip for the next frame.
    world.Frames(15);
    EXPECT_TRUE(s.isPlaying());
    world.Frame();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, LoopNeverEndsAndWrapsItsTime) {
    AudioSource& s = NewSource("engine", Tone(0.1));
    s.loop = true;
    s.Play();
    world.Frames(600);  // 10 s
    EXPECT_TRUE(s.isPlaying());
    world.Frames(3);  // 10.05 s: half way through the 101st loop
    EXPECT_NEAR(s.time(), 0.05f, 1e-4f);
    s.loop = false;  // lets the current pass finish
    // The pass was half done, so the 0.05 s left of it takes exactly three frames.
    world.Frames(3);
    EXPECT_FALSE(s.isPlaying());
}

// The pause applies to each source unless it opts out. Both clips last 60 frames and have run 30
// when it begins, so the 300 paused frames are more than enough for the click to finish.
TEST_F(AudioFixture, GlobalPauseHoldsTimeAndResumeGoesOn) {
    AudioSource& s = NewSource("rain", Tone(1.0));
    AudioSource& click = NewSource("click", Tone(1.0));
    click.ignoreListenerPause = true;
    s.Play();
    click.Play();
    world.Frames(30);
    AudioListener::setPause(true);
    EXPECT_TRUE(AudioListener::pause());
    world.Frames(300);
    EXPECT_TRUE(s.isPlaying());  // held, not stopped
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
    EXPECT_FALSE(click.isPlaying());  // ignored the pause and finished
    // Adding up the flags counts the held voices; only the rain is left, which is also why begin()
    // can stand for it below.
    int paused = 0;
    for (const auto& [id, v] : device().voices()) paused += v.paused;
    EXPECT_EQ(paused, 1);

    AudioListener::setPause(false);
    EXPECT_NEAR(device().voices().begin()->second.startOffset, 0.5, 1e-4);  // resumed in place
    // 30 frames were played before the pause, so the clip has 30 left: still sounding after 29,
    // over after one more.
    world.Frames(29);
    EXPECT_TRUE(s.isPlaying());
    world.Frame();
    EXPECT_FALSE(s.isPlaying());
}

// Play during a pause is not refused or lost: the voice is made on the device at once but held at
// its start. The 60 frames would otherwise have played the clip twice over.
TEST_F(AudioFixture, SoundStartedDuringThePauseWaitsForIt) {
    AudioListener::setPause(true);
    AudioSource& s = NewSource("ring", Tone(0.5));
    s.Play();
    world.Frames(60);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    ASSERT_EQ(device().voices().size(), 1u);
    EXPECT_TRUE(device().voices().begin()->second.paused);
}

// Unlike the global pause, a source's own pause makes isPlaying false, though its place is kept.
// 12 frames before and 48 after make up the full second.
TEST_F(AudioFixture, SourcePauseHoldsTimeAndIsNotPlaying) {
    AudioSource& s = NewSource("chest", Tone(1.0));
    s.Play();
    world.Frames(12);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    world.Frames(100);
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    world.Frames(48);
    EXPECT_FALSE(s.isPlaying());
}

// Sound runs on unscaled time: with the game's clock frozen, half a second of clip still ends
// after 30 frames.
TEST_F(AudioFixture, TimeScaleZeroDoesNotStopSound) {
    AudioSource& s = NewSource("music", Tone(0.5));
    s.Play();
    Time::setTimeScale(0.0f);
    world.Frames(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, StopEndsTheClipAndEveryOneShot) {
    AudioSource& s = NewSource("crash", Tone(2.0));
    s.Play();
    s.PlayOneShot(Tone(2.0));
    s.PlayOneShot(Tone(2.0), 0.5f);
    world.Frame();
    // One voice for the clip and one for each one-shot, since one-shots overlap instead of
    // replacing each other.
    EXPECT_EQ(audio.liveVoices(), 3);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    // No frame is stepped after Stop, so the voices must be gone from both the module and the
    // device immediately.
    EXPECT_EQ(audio.liveVoices(), 0);
    EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioFixture, PlayAgainRestartsTheClip) {
    AudioSource& s = NewSource("horn", Tone(1.0));
    s.Play();
    world.Frames(30);
    s.Play();
    EXPECT_EQ(audio.liveVoices(), 1);
    // 89 frames have passed since the first Play, more than the clip's 60, so it can only be
    // sounding because the second Play began it again. The single live voice shows that the first
    // one was replaced.
    world.Frames(59);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioFixture, PlayOnAwakeFollowsTheObjectBeingShownAndHidden) {
    AudioSource& s = NewSource("bgTrafficSound", Tone(1.0), true);
    s.loop = true;
    // NewSource sets the clip and the flag while the object is inactive and then activates it, so
    // the sound has started before any frame is stepped.
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(device().voices().empty());
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    Destroy(s.gameObject());
    world.Frame();
    EXPECT_EQ(audio.liveVoices(), 0);
}

// Both ways of playing are refused with a warning each, hence the count of 2.
TEST_F(AudioFixture, ADisabledSourceDoesNotPlay) {
    AudioSource& s = NewSource("ring", Tone(1.0));
    s.setEnabled(false);
    s.Play();
    s.PlayOneShot(Tone(1.0));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio.liveVoices(), 0);
    EXPECT_EQ(world.engine().Log().CountContaining("can not play a disabled audio source"), 2);
}

// A missing clip is tolerated by both calls and leaves the source silent.
TEST_F(AudioFixture, NoClipPlaysNothing) {
    AudioSource& s = NewSource("empty");
    s.Play();
    s.PlayOneShot(nullptr);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioFixture, ANewDeviceTakesOverPlayingSoundsWhereTheyWere) {
    AudioSource& s = NewSource("rain", Tone(2.0));
    s.loop = true;
    s.Play();
    world.Frames(18);  // 0.3 s
    auto next = std::make_unique<NullAudioBackend>();
    // The reference is taken before the pointer is moved into the module, which then owns the
    // device and keeps it alive for the checks.
    const NullAudioBackend& fresh = *next;
    audio.SetBackend(std::move(next));
    ASSERT_EQ(fresh.voices().size(), 1u);
    EXPECT_NEAR(fresh.voices().begin()->second.startOffset, 0.3, 1e-6);
    EXPECT_TRUE(fresh.voices().begin()->second.params.loop);
    EXPECT_TRUE(s.isPlaying());
}

struct GainCase {
    const char* what;
    float volume, shotScale, master;
    bool mute;
    float gain;
};

// The gain is volume times shot scale times master, held to at most 1, and 0 when muted: 0.8 * 1 *
// 0.5 gives 0.4. Volume and mute are set after the shot has started, so they must reach a voice
// that is already playing.
TEST_F(AudioFixture, VolumeMuteAndMasterReachTheDeviceByTheEndOfTheFrame) {
    for (const GainCase& c : {GainCase{"full", 1.0f, 1.0f, 1.0f, false, 1.0f},
                              GainCase{"volume", 0.5f, 1.0f, 1.0f, false, 0.5f},
                              GainCase{"shot scale", 0.5f, 0.5f, 1.0f, false, 0.25f},
                              GainCase{"master", 0.8f, 1.0f, 0.5f, false, 0.4f},
                              GainCase{"muted", 1.0f, 1.0f, 1.0f, true, 0.0f},
                              GainCase{"over full is full", 3.0f, 1.0f, 1.0f, false, 1.0f}}) {
        AudioSource& s = NewSource(c.what, Tone(5.0));
        // The source's clip is never started with Play, so the one-shot is the only voice on the
        // device.
        s.PlayOneShot(s.clip ? s.clip : Tone(5.0), c.shotScale);
        s.volume = c.volume;
        s.mute = c.mute;
        AudioListener::setVolume(c.master);
        world.Frame();
        ASSERT_EQ(device().voices().size(), 1u) << c.what;
        EXPECT_NEAR(device().voices().begin()->second.params.gain, c.gain, 1e-6f) << c.what;
        EXPECT_FALSE(device().voices().begin()->second.params.spatial) << c.what;
        // The next case expects exactly one voice, so this 5 s sound has to be gone first.
        Destroy(s.gameObject());
        world.Frame();
    }
}

TEST_F(AudioFixture, AStereoClipPlaysForItsLengthToo) {
    AudioSource& s = NewSource("cheers", Tone(0.5, 2));
    // Samples are counted per channel: the 1000 interleaved values of this clip are 500 samples,
    // so stereo does not double its length.
    EXPECT_EQ(s.clip->samples(), 500u);
    EXPECT_DOUBLE_EQ(s.clip->length(), 0.5);
    s.Play();
    world.Frames(29);
    EXPECT_TRUE(s.isPlaying());
    world.Frame();
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioClip, SamplesAreKeptInRangeAndFinite) {
    // Values that are too large are clamped to -1 or 1, but infinity is silenced like not-a-number
    // instead of becoming full volume.
    auto clip = AudioClip::Create("wild", 1, 100, {2.0f, -3.0f, NAN, INFINITY, 0.25f});
    const std::vector<float> expected = {1.0f, -1.0f, 0.0f, 0.0f, 0.25f};
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), expected);
    const std::int16_t pcm[] = {-32768, 0, 16384};
    auto back = AudioClip::FromPcm16("pcm", 1, 100, pcm);
    // The lowest 16-bit value comes back as -32767, so the round trip is not exact at that end.
    EXPECT_EQ(back->ToPcm16(), (std::vector<std::int16_t>{-32767, 0, 16384}));
    EXPECT_THROW(AudioClip::Create("bad", 3, 100, {}), std::invalid_argument);
}

}  // namespace
}  // namespace cabbie
