/*
 * Checks the game's synthesised sounds by measuring their samples, without playing them. A suite
 * run once per row of a table of expected lengths and layouts covers level, length, clean ends,
 * shrillness and agreement between deferred and direct synthesis. Single tests then cover what
 * belongs to particular sounds, such as the ring's tones, the engine's firing rate and the width
 * of the ambience. Most of these read clips from one shared library, while the library's own test
 * builds fresh ones to see when clips are made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "content/sound/EngineSound.h"
#include "content/sound/GameSounds.h"
#include "content/sound/SoundLibrary.h"
#include "content/sound/Synth.h"
#include "engine/audio/WavFile.h"
#include "tests/content/sound/SoundAnalysis.h"

namespace cabbie {
namespace {

using namespace testkit;

// Made once for the whole suite: the checks below only read them.
SoundLibrary& Library() {
    // Built on the first call and kept until the program ends, so references to its clips stay
    // valid across tests.
    static SoundLibrary library;
    return library;
}

// One row of the table below. Both length limits are inclusive, and the rows must stand in the
// order of kAllGameSounds, which EverySoundHasItsOwnName checks.
struct Expect {
    GameSound sound;
    const char* name;
    double minSeconds, maxSeconds;
    int channels;
};

// What each sound is for decides its length and layout: short cues, mono for anything
// placed in the world, stereo for the wide ambience and the crowd.
constexpr Expect kExpected[] = {
    {GameSound::CallRing, "CallRing", 1.0, 3.0, 1},
    {GameSound::PassengerCall, "PassengerCall", 0.5, 1.5, 1},
    {GameSound::Horn, "Horn", 0.3, 1.2, 1},
    {GameSound::EngineLoop, "EngineLoop", 0.5, 2.0, 1},
    {GameSound::Skid, "Skid", 0.8, 3.0, 1},
    {GameSound::Coin, "Coin", 0.2, 1.0, 1},
    {GameSound::Chest, "Chest", 1.0, 3.0, 1},
    {GameSound::Crash, "Crash", 0.4, 2.0, 1},
    {GameSound::Rain, "Rain", 2.0, 8.0, 2},
    {GameSound::TrafficHum, "TrafficHum", 3.0, 10.0, 2},
    {GameSound::ButtonClick, "ButtonClick", 0.02, 0.15, 1},
    {GameSound::Cheers, "Cheers", 1.5, 5.0, 2},
    {GameSound::Fireworks, "Fireworks", 1.5, 5.0, 1},
    {GameSound::MenuMusic, "MenuMusic", 8.0, 40.0, 2},
    {GameSound::CoinsCounting, "CoinsCounting", 0.2, 2.0, 1},
    {GameSound::NitroLoop, "NitroLoop", 0.5, 3.0, 1},
    {GameSound::TyreRoll, "TyreRoll", 0.5, 3.0, 1},
    {GameSound::Punch, "Punch", 0.1, 0.6, 1},
};

// GoogleTest finds this by its name and uses it to describe the parameter in messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const Expect& e, std::ostream* os) { *os << e.name; }

class EverySound : public ::testing::TestWithParam<Expect> {};

// Supplies the last part of each test's name. GoogleTest accepts only letters, digits and
// underscores there, and no duplicates, so the sounds' names must keep to that.
std::string Name(const ::testing::TestParamInfo<Expect>& info) {
    return std::string(GameSoundName(info.param.sound));
}

TEST_P(EverySound, IsAudibleFiniteInRangeAndOfPlausibleLength) {
    const Expect e = GetParam();
    const auto& clip = Library().Get(e.sound);
    ASSERT_TRUE(clip);
    EXPECT_EQ(GameSoundName(e.sound), e.name);
    EXPECT_EQ(clip->name(), e.name);
    EXPECT_EQ(clip->channels(), e.channels);
    EXPECT_EQ(clip->frequency(), kGameSoundRate);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    // The peak is taken over the samples of both channels together, so a stereo clip with one dead
    // side could still pass it. The loop over channels further down catches that case through each
    // channel's own level.
    float peak = 0.0f;
    for (float s : clip->data()) {
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::abs(s), 1.0f);
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.95f) << "no headroom left";
    for (int c = 0; c < clip->channels(); ++c) {
        const auto x = Channel(*clip, c);
        EXPECT_GT(Rms(x), 0.02) << "channel " << c << " is nearly silent";
        // A mean away from zero is a constant offset, which uses up headroom and can be heard as a
        // click when the clip starts or stops.
        double mean = 0.0;
        for (double v : x) mean += v;
        EXPECT_LT(std::abs(mean / static_cast<double>(x.size())), 1e-3) << "steady offset";
    }
}

// The library hands clips out unmade: their length and layout must be what synthesis gives,
// at any rate (the frame counts round differently), and the samples the same when made.
TEST_P(EverySound, IsKnownInLengthBeforeItIsMadeAndComesOutTheSame) {
    const Expect e = GetParam();
    for (const int rate : {8000, 11025, 22050}) {
        const auto deferred = DeferSound(e.sound, rate);
        // The order matters: made() and the announced counts are read before data(), so they are
        // tested as promises and not as results of the synthesis.
        EXPECT_FALSE(deferred->made());
        const auto made = SynthesiseSound(e.sound, rate);
        EXPECT_EQ(deferred->samples(), made->samples()) << rate << " Hz";
        EXPECT_EQ(deferred->channels(), made->channels()) << rate << " Hz";
        EXPECT_EQ(deferred->frequency(), rate);
        EXPECT_EQ(deferred->name(), made->name());
        const auto a = deferred->data(), b = made->data();
        // The three-iterator std::equal below reads as many samples from b as a holds, so the
        // sizes must match before it runs.
        ASSERT_EQ(a.size(), b.size()) << rate << " Hz";
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << rate << " Hz";
    }
    const auto& fromLibrary = Library().Get(e.sound);
    EXPECT_EQ(fromLibrary->samples(), GameSoundFrames(e.sound));
    EXPECT_EQ(fromLibrary->channels(), GameSoundChannels(e.sound));
}

TEST_P(EverySound, StartsAndEndsWithoutAClick) {
    const Expect e = GetParam();
    const auto& clip = Library().Get(e.sound);
    for (int c = 0; c < clip->channels(); ++c) {
        const auto x = Channel(*clip, c);
        // A loop is judged at its seam and may start anywhere in the wave, while a one-shot must
        // begin and end near zero. The seam's limit scales with the signal: if 99 in 100 steps are
        // at most 0.02, the jump may be 0.0301.
        if (GameSoundLoops(e.sound)) {
            // The jump from the last sample back to the first is no bigger than the signal's
            // own steps.
            EXPECT_LE(std::abs(x.back() - x.front()), 1.5 * StepQuantile(x, 0.99) + 1e-4)
                << "seam of channel " << c;
        } else {
            EXPECT_LT(std::abs(x.front()), 0.01);
            EXPECT_LT(std::abs(x.back()), 0.01);
        }
    }
}

// The filter carries state from sample to sample, so the samples go through it in order, from the
// first channel only. Squares are summed as energy, and their ratio does not depend on loudness. A
// silent clip would give zero over zero, and that NaN fails the comparison too.
TEST_P(EverySound, IsNeverHarsh) {
    const Expect e = GetParam();
    const auto& clip = Library().Get(e.sound);
    // Share of energy above 8 kHz, where synthesised sound turns shrill.
    synth::Biquad high = synth::Biquad::HighPass(8000.0, 0.7, kGameSoundRate);
    double total = 0.0, shrill = 0.0;
    for (double v : Channel(*clip, 0)) {
        const double h = high(v);
        total += v * v;
        shrill += h * h;
    }
    EXPECT_LT(shrill / total, 0.15);
}

INSTANTIATE_TEST_SUITE_P(GameSounds, EverySound, ::testing::ValuesIn(kExpected), Name);

TEST(GameSounds, EverySoundHasItsOwnName) {
    // Two sounds sharing a name would fall on one key and leave the map smaller than the list.
    std::map<std::string_view, int> names;
    for (GameSound s : kAllGameSounds) ++names[GameSoundName(s)];
    EXPECT_EQ(names.size(), kAllGameSounds.size());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(std::size(kExpected), kAllGameSounds.size());
    for (std::size_t i = 0; i < kAllGameSounds.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kAllGameSounds[i]), i) << "listed out of order";
        EXPECT_EQ(kExpected[i].sound, kAllGameSounds[i]);
    }
}

TEST(GameSounds, OnlyTheContinuousSoundsLoop) {
    for (GameSound s : kAllGameSounds) {
        // A sound added to the list is expected not to loop unless it is named here as well.
        const bool continuous = s == GameSound::EngineLoop || s == GameSound::Skid ||
                                s == GameSound::Rain || s == GameSound::TrafficHum ||
                                s == GameSound::MenuMusic || s == GameSound::CoinsCounting ||
                                s == GameSound::NitroLoop || s == GameSound::TyreRoll;
        EXPECT_EQ(GameSoundLoops(s), continuous) << GameSoundName(s);
    }
}

// Samples are compared exactly, so any noise in a recipe has to come out the same on each run.
TEST(GameSounds, TheSameRecipeGivesTheSameSamples) {
    for (GameSound s : {GameSound::Crash, GameSound::Rain, GameSound::Cheers}) {
        const auto again = SynthesiseSound(s);
        const auto& first = Library().Get(s);
        ASSERT_EQ(again->data().size(), first->data().size());
        EXPECT_TRUE(std::equal(again->data().begin(), again->data().end(), first->data().begin()))
            << GameSoundName(s);
    }
}

TEST(GameSounds, TheRingIsTwoTones) {
    const auto x = Channel(*Library().Get(GameSound::CallRing), 0);
    const double low = Magnitude(x, 1046.5, kGameSoundRate);
    const double high = Magnitude(x, 1318.5, kGameSoundRate);
    // A pitch between the two tones serves as the yardstick. Broad noise would raise all three
    // magnitudes alike and fail the factor of five.
    const double between = Magnitude(x, 1180.0, kGameSoundRate);
    EXPECT_GT(low, 5.0 * between);
    EXPECT_GT(high, 5.0 * between);
}

TEST(GameSounds, TheEngineLoopFiresAtItsRecordedRevs) {
    // A four-stroke four-cylinder fires twice per revolution.
    const double firing = kEngineLoopRpm / 60.0 * 2.0;
    const auto x = Channel(*Library().Get(GameSound::EngineLoop), 0);
    // At 1500 revs the firing rate would be 1500 / 60 * 2 = 50 Hz, set against 37.5, 62.5 and 75
    // Hz. None of these is a whole multiple of the firing rate, so its overtones do not blur the
    // comparison.
    const double atFiring = Magnitude(x, firing, kGameSoundRate);
    for (double other : {firing * 0.75, firing * 1.25, firing * 1.5})
        EXPECT_GT(atFiring, 2.0 * Magnitude(x, other, kGameSoundRate)) << other << " Hz";
}

TEST(GameSounds, AmbienceIsWideNotMono) {
    for (GameSound s : {GameSound::Rain, GameSound::TrafficHum, GameSound::Cheers}) {
        const auto& clip = Library().Get(s);
        // Identical channels would correlate at 1, so staying below 0.8 shows that the two sides
        // really differ.
        EXPECT_LT(Correlation(Channel(*clip, 0), Channel(*clip, 1)), 0.8) << GameSoundName(s);
    }
}

TEST(GameSounds, EnginePitchFollowsTheRevs) {
    struct Case {
        float rpm, pitch;
    };
    // Pitch is proportional to the revs, 1 at the loop's own, but held within limits: standing
    // still gives 0.5 and not 0, and 9000 gives 3.5 where proportion alone would give 6.
    for (auto [rpm, pitch] :
         {Case{kEngineLoopRpm, 1.0f}, Case{3000.0f, 2.0f}, Case{kEngineIdleRpm, 800.0f / 1500.0f},
          Case{0.0f, 0.5f}, Case{9000.0f, 3.5f}})
        EXPECT_NEAR(EngineSoundPitch(rpm), pitch, 1e-6f) << rpm;
}

TEST(SoundLibrary, MakesEachClipOnceAndSharesIt) {
    struct Case {
        SoundLibrary::Synthesis when;
        bool madeWhenHandedOut;
    };
    for (const Case c : {Case{SoundLibrary::Synthesis::WhenHandedOut, true}, Case{SoundLibrary::Synthesis::WhenFirstRead, false}}) {
        SoundLibrary library(8000, c.when);
        // Holding this reference while asking again shows that both calls lead to the same clip
        // object, not to equal copies.
        const auto& coin = library.Get(GameSound::Coin);
        EXPECT_EQ(coin->frequency(), 8000);
        EXPECT_EQ(library.Get(GameSound::Coin).get(), coin.get());
        // Has to come before data() is read, since that reading is what makes the clip in the
        // WhenFirstRead case.
        EXPECT_EQ(coin->made(), c.madeWhenHandedOut);
        EXPECT_GT(coin->length(), 0.2);
        EXPECT_FALSE(coin->data().empty());
        EXPECT_TRUE(coin->made());
        library.Preload();
        // Get() makes clips itself in the WhenHandedOut case, so it is the WhenFirstRead round
        // that shows Preload() at work.
        for (GameSound s : kAllGameSounds) EXPECT_TRUE(library.Get(s)->made()) << GameSoundName(s);
    }
}

// Set CABBIE_SOUND_DIR to keep the files and listen to them.
TEST(GameSounds, EverySoundCanBeWrittenAsAWavFileToListenTo) {
    namespace fs = std::filesystem;
    const char* keep = std::getenv("CABBIE_SOUND_DIR");
    const fs::path dir =
        keep ? fs::path(keep)
             : fs::temp_directory_path() / ("cabbie-sounds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (GameSound s : kAllGameSounds) {
        const auto& clip = Library().Get(s);
        const fs::path file = dir / (std::string(GameSoundName(s)) + ".wav");
        ASSERT_TRUE(WriteWav(file, *clip)) << file;
        const auto back = ReadWav(file);
        ASSERT_TRUE(back) << file;
        // Only length and layout are compared after the round trip, not the sample values.
        EXPECT_EQ(back->samples(), clip->samples());
        EXPECT_EQ(back->channels(), clip->channels());
    }
    // Only the temporary folder, named after the process, is removed; one chosen through the
    // variable is left with its files.
    if (!keep) fs::remove_all(dir);
}

}  // namespace
}  // namespace cabbie
