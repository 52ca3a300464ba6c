// A clip made on first read: its length is there before its samples, a silent device plays
// it to the end without ever making them, and a read makes them once.
#include <limits>

#include "tests/engine/audio/AudioFixture.h"

namespace cabbie {
namespace {

using testkit::AudioFixture;

// The counter in the callback shows when the samples are made: not for the length, the channels or
// the frame count, but at the first call to data().
TEST(DeferredClip, KnowsItsLengthBeforeItsSamplesAndMakesThemOnce) {
    int made = 0;
    // The promise counts frames, not floats: 500 frames of 2 channels need 1000 values, and at
    // 1000 frames a second last 0.5 s.
    auto clip = AudioClip::Deferred("ramp", 2, 1000, 500, [&made] {
        ++made;
        return std::vector<float>(1000, 0.25f);
    });
    EXPECT_EQ(clip->samples(), 500u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(made, 0) << "asking the length made the samples";
    ASSERT_EQ(clip->data().size(), 1000u);
    EXPECT_EQ(clip->data()[999], 0.25f);
    // A second kind of read uses the samples already made, so the count stays at 1.
    EXPECT_EQ(clip->ToPcm16().size(), 1000u);
    EXPECT_TRUE(clip->made());
    EXPECT_EQ(made, 1);
}

TEST(DeferredClip, IsFittedToTheLengthItPromisedAndKeptInRange) {
    struct Case {
        std::size_t promised, given;
        int channels;
    };
    // Too few frames, too many, too few in stereo, and exactly as promised.
    for (const Case c : {Case{300, 200, 1}, Case{300, 400, 1}, Case{100, 50, 2}, Case{100, 100, 2}}) {
        const auto clip = AudioClip::Deferred("fit", c.channels, 1000, c.promised, [c] {
            // 3.0 is out of range and the first value is not a number, so each case tests the
            // clean-up as well as the fitting.
            std::vector<float> v(c.given * static_cast<std::size_t>(c.channels), 3.0f);
            v[0] = std::numeric_limits<float>::quiet_NaN();
            return v;
        });
        const auto data = clip->data();
        ASSERT_EQ(data.size(), c.promised * static_cast<std::size_t>(c.channels)) << c.promised << " " << c.given;
        EXPECT_EQ(data[0], 0.0f) << "not a number is silenced";
        EXPECT_EQ(data[1], 1.0f) << "clamped";
        // The last value the callback supplied that still fits. For 100 promised and 50 given in
        // stereo it is index 99 of 200, and the silence follows it.
        const std::size_t given = std::min(c.promised, c.given) * static_cast<std::size_t>(c.channels);
        EXPECT_EQ(data[given - 1], 1.0f);
        if (given < data.size()) {
            EXPECT_EQ(data.back(), 0.0f) << "a short clip ends in silence";
        }
        EXPECT_EQ(clip->samples(), c.promised);
    }
}

TEST_F(AudioFixture, TheSilentDevicePlaysADeferredClipWithoutMakingIt) {
    int made = 0;
    auto clip = AudioClip::Deferred("call", 1, 1000, 500, [&made] {
        ++made;
        return std::vector<float>(500, 0.1f);
    });
    AudioSource& s = NewSource("phone", clip);
    s.Play();
    // 29 frames are 0.483 s and 31 are 0.517 s, on either side of the promised 0.5 s.
    world.Frames(29);
    EXPECT_TRUE(s.isPlaying());
    world.Frames(2);
    EXPECT_FALSE(s.isPlaying()) << "ends after its promised half second";
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(clip->made());
}

}  // namespace
}  // namespace cabbie
