/*
 * Checks how distance and motion become a voice's gain and pitch, at two levels. Tables of worked
 * values first test the attenuation and Doppler functions alone. The fixture tests then put
 * sources and a listener in a running world and read the parameters that reached the audio device.
 * A changed setting or position is read back only after another world frame has run.
 */
#include "tests/engine/audio/AudioFixture.h"

namespace cabbie {
namespace {

using testkit::AudioFixture;
using testkit::Tone;

struct DistanceCase {
    AudioRolloffMode mode;
    float distance, minDistance, maxDistance, gain;
};

// Logarithmic gain is minDistance / distance, with distance held between the two limits: 4 / 40
// gives 0.1, 0.5 m counts as 1 m, and 1000 m counts as 500 m, so it gives 0.002 and not silence.
// Linear gain is (max - distance) / (max - min): at 9.5 m that is 2.5 / 10 = 0.25, and it is 0
// from 12 m on.
TEST(Attenuation, FollowsTheRolloffCurve) {
    using M = AudioRolloffMode;
    for (const DistanceCase& c : {DistanceCase{M::Logarithmic, 0.5f, 1.0f, 500.0f, 1.0f},
                                  DistanceCase{M::Logarithmic, 2.0f, 1.0f, 500.0f, 0.5f},
                                  DistanceCase{M::Logarithmic, 10.0f, 1.0f, 500.0f, 0.1f},
                                  DistanceCase{M::Logarithmic, 40.0f, 4.0f, 500.0f, 0.1f},
                                  DistanceCase{M::Logarithmic, 1000.0f, 1.0f, 500.0f, 0.002f},
                                  DistanceCase{M::Linear, 1.0f, 2.0f, 12.0f, 1.0f},
                                  DistanceCase{M::Linear, 7.0f, 2.0f, 12.0f, 0.5f},
                                  DistanceCase{M::Linear, 9.5f, 2.0f, 12.0f, 0.25f},
                                  DistanceCase{M::Linear, 12.0f, 2.0f, 12.0f, 0.0f},
                                  DistanceCase{M::Linear, 30.0f, 2.0f, 12.0f, 0.0f}})
        EXPECT_NEAR(DistanceAttenuation(c.mode, c.distance, c.minDistance, c.maxDistance), c.gain,
                    1e-6f)
            << (c.mode == M::Linear ? "linear " : "log ") << c.distance;
}

TEST(Attenuation, ACustomCurveIsFollowedBetweenItsPoints) {
    // Gain runs in straight lines between points: 30 m is x 0.3, halfway from 0.1 to 0.5, so 0.75.
    // Beyond either end the nearest point's gain holds, so 400 m still gives 0.1.
    const RolloffCurve curve = {{0.1f, 1.0f}, {0.5f, 0.5f}, {0.9f, 0.1f}};
    struct Case {
        float distance, gain;
    };
    // maxDistance 100: the curve's x is distance / 100.
    for (auto [distance, gain] :
         {Case{0.0f, 1.0f}, Case{10.0f, 1.0f}, Case{30.0f, 0.75f}, Case{50.0f, 0.5f},
          Case{70.0f, 0.3f}, Case{95.0f, 0.1f}, Case{400.0f, 0.1f}})
        EXPECT_NEAR(CurveAttenuation(curve, distance, 100.0f), gain, 1e-6f) << distance;
    EXPECT_EQ(CurveAttenuation({}, 30.0f, 100.0f), 1.0f);
    // The default curve starts full and ends silent.
    EXPECT_EQ(CurveAttenuation(DefaultCustomRolloff(), 0.0f, 50.0f), 1.0f);
    EXPECT_EQ(CurveAttenuation(DefaultCustomRolloff(), 50.0f, 50.0f), 0.0f);
}

struct DopplerCase {
    const char* what;
    Vector3 sourceVelocity, listenerVelocity;
    float level, factor;
};

TEST(Doppler, ShiftsPitchWithApproachAndRetreat) {
    // Source at the origin, listener 10 m ahead on +z.
    const float c = kSpeedOfSound;
    // A tenth of the speed of sound gives about 1.111 for an approaching source, 0.909 for a
    // receding one and 1.1 for an approaching listener. The level scales the velocity, so half
    // strength gives 1 / 0.95.
    const float v = c / 10.0f;
    for (const DopplerCase& d :
         {DopplerCase{"source approaching", {0, 0, v}, {0, 0, 0}, 1.0f, c / (c - v)},
          DopplerCase{"source receding", {0, 0, -v}, {0, 0, 0}, 1.0f, c / (c + v)},
          DopplerCase{"listener approaching", {0, 0, 0}, {0, 0, -v}, 1.0f, (c + v) / c},
          DopplerCase{"moving together", {0, 0, v}, {0, 0, v}, 1.0f, 1.0f},
          DopplerCase{"passing sideways", {v, 0, 0}, {0, 0, 0}, 1.0f, 1.0f},
          DopplerCase{"half strength", {0, 0, v}, {0, 0, 0}, 0.5f, c / (c - 0.5f * v)},
          DopplerCase{"off", {0, 0, v}, {0, 0, 0}, 0.0f, 1.0f}})
        EXPECT_NEAR(
            DopplerFactor({0, 0, 0}, d.sourceVelocity, {0, 0, 10}, d.listenerVelocity, d.level),
            d.factor, 1e-5f)
            << d.what;
    // Faster than sound stays finite and positive.
    const float supersonic = DopplerFactor({0, 0, 0}, {0, 0, 2 * c}, {0, 0, 10}, {0, 0, 0}, 1.0f);
    // At twice the speed of sound the plain formula c / (c - 2c) gives -1, so the function has to
    // limit its result.
    EXPECT_TRUE(std::isfinite(supersonic));
    EXPECT_GT(supersonic, 1.0f);
}

// Moves its object by `velocity` m/s of game time every frame.
class Mover : public Component {
public:
    Vector3 velocity{0.0f};
    void Update() override {
        transform().setPosition(transform().position() + velocity * Time::deltaTime());
    }
};

class Spatial : public AudioFixture {
protected:
    void SetUp() override {
        GameObject& ear = GameObject::Create("Main Camera");
        ear.AddComponent<AudioListener>();
        ear.transform().setPosition({0.0f, 0.0f, 10.0f});
        listener = &ear;
    }
    // Needs exactly one live voice on the device. The result is a copy, so call it again after
    // each frame.
    VoiceParams OnlyVoice() {
        EXPECT_EQ(device().voices().size(), 1u);
        return device().voices().begin()->second.params;
    }
    GameObject* listener = nullptr;
};

TEST_F(Spatial, DistanceToTheListenerSetsTheGain) {
    AudioSource& s = NewSource("horn", Tone(5.0));
    s.spatialBlend = 1.0f;
    s.transform().setPosition({0.0f, 0.0f, 0.0f});  // 10 m from the listener
    s.Play();
    world.Frame();
    EXPECT_NEAR(OnlyVoice().gain, 0.1f, 1e-5f);
    EXPECT_TRUE(OnlyVoice().spatial);
    EXPECT_EQ(OnlyVoice().position, Vector3(0.0f));
    EXPECT_EQ(device().listenerPosition(), Vector3(0.0f, 0.0f, 10.0f));

    s.spatialBlend = 0.5f;  // half flat, half placed
    world.Frame();
    // The blend mixes the two gains: 0.5 * 1 + 0.5 * 0.1 = 0.55.
    EXPECT_NEAR(OnlyVoice().gain, 0.55f, 1e-5f);

    s.spatialBlend = 1.0f;
    s.rolloffMode = AudioRolloffMode::Linear;
    s.minDistance = 5.0f;
    s.maxDistance = 15.0f;
    world.Frame();
    // (15 - 10) / (15 - 5) = 0.5, picked up without another Play.
    EXPECT_NEAR(OnlyVoice().gain, 0.5f, 1e-5f);

    s.maxDistance = 8.0f;  // out of earshot
    world.Frame();
    // The gain falls to 0 but the voice stays on the device, so later settings can make it audible
    // again.
    EXPECT_EQ(OnlyVoice().gain, 0.0f);

    // The tyre sounds of the open world: 50 m reach on a custom curve.
    s.rolloffMode = AudioRolloffMode::Custom;
    s.maxDistance = 50.0f;
    world.Frame();
    EXPECT_NEAR(OnlyVoice().gain, 0.18f, 1e-6f);  // a fifth of the way: the curve's 0.2 point
    s.customRolloff = std::make_shared<RolloffCurve>(RolloffCurve{{0.0f, 0.8f}, {1.0f, 0.0f}});
    world.Frame();
    // A curve swapped in during play counts from the next frame: at x 0.2, 0.8 * (1 - 0.2) = 0.64.
    EXPECT_NEAR(OnlyVoice().gain, 0.64f, 1e-5f);
}

TEST_F(Spatial, TheListenerMovingChangesWhatItHears) {
    AudioSource& s = NewSource("rain", Tone(5.0));
    s.spatialBlend = 1.0f;
    // The listener jumps 8 m in one frame below; with Doppler off that is not taken as a huge
    // speed, and only distance matters.
    s.dopplerLevel = 0.0f;
    s.Play();
    world.Frame();
    listener->transform().setPosition({0.0f, 0.0f, 2.0f});
    world.Frame();
    EXPECT_NEAR(OnlyVoice().gain, 0.5f, 1e-5f);
    // A second listener takes over: the newest hears.
    GameObject& other = GameObject::Create("Other Camera");
    other.transform().setPosition({0.0f, 0.0f, 4.0f});
    other.AddComponent<AudioListener>();
    world.Frame();
    // The new listener is 4 m away, so 1 / 4; the first one, at 2 m, would still give 0.5.
    EXPECT_NEAR(OnlyVoice().gain, 0.25f, 1e-5f);
    EXPECT_EQ(world.engine().Log().CountContaining("2 audio listeners"), 1);
}

TEST_F(Spatial, AnApproachingCarSoundsHigherAndItsClipRunsFaster) {
    const float speed = kSpeedOfSound / 5.0f;  // factor 1.25 toward the listener
    AudioSource& s = NewSource("traffic", Tone(1.0));
    s.spatialBlend = 1.0f;
    // Starts 210 m short of the listener, so that it is still approaching when the clip ends.
    s.transform().setPosition({0.0f, 0.0f, -200.0f});
    s.gameObject().AddComponent<Mover>().velocity = {0.0f, 0.0f, speed};
    world.Frame();  // the first frame only learns where it is
    s.Play();
    world.Frame();
    EXPECT_NEAR(OnlyVoice().pitch, 1.25f, 1e-3f);
    // The frame after Play still plays at 1x (the speed is first measured at its end); the
    // remaining 59/60 s of clip at 1.25x take 47.2 frames.
    world.Frames(47);
    // About 0.2 of a frame of clip is left here. At normal pitch the clip would need 59 frames
    // after the first, not 48.
    EXPECT_TRUE(s.isPlaying());
    world.Frame();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Spatial, AListenerDrivingTowardASoundHearsItHigherWhileOtherSoundsStart) {
    const float speed = kSpeedOfSound / 10.0f;
    listener->AddComponent<Mover>().velocity = {0.0f, 0.0f, -speed};  // toward the origin
    AudioSource& engine = NewSource("engine", Tone(5.0));
    engine.spatialBlend = 1.0f;
    engine.Play();
    AudioSource& coins = NewSource("coins");
    for (int i = 0; i < 5; ++i) {
        coins.PlayOneShot(Tone(0.01));  // a sound started mid-frame does not upset the speed
        world.Frame();
    }
    // The coin sounds add voices of their own, so OnlyVoice cannot be used; the engine's voice is
    // looked up by number.
    const auto mixed = audio.Mixed(1);  // the engine sound was the first voice
    ASSERT_TRUE(mixed);
    EXPECT_NEAR(mixed->pitch, (kSpeedOfSound + speed) / kSpeedOfSound, 1e-3f);
}

TEST_F(Spatial, AFlatSoundIgnoresPlaceAndMotion) {
    AudioSource& s = NewSource("click", Tone(5.0));
    s.transform().setPosition({0.0f, 0.0f, -300.0f});
    s.gameObject().AddComponent<Mover>().velocity = {0.0f, 0.0f, 100.0f};
    s.Play();
    // Two frames, so that a speed could have been measured from the movement. The gain and pitch
    // must still be exactly 1.
    world.Frames(2);
    EXPECT_EQ(OnlyVoice().gain, 1.0f);
    EXPECT_EQ(OnlyVoice().pitch, 1.0f);
    EXPECT_FALSE(OnlyVoice().spatial);
}

}  // namespace
}  // namespace cabbie
