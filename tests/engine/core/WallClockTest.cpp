/*
 * Checks that the wall clock reads the device's time until it is set, then either runs on from a
 * given instant or stands still at one, and that its UTC text form converts both ways. Each clock
 * case builds a TestWorld before it takes WallClock::Current(), and the first case relies on that
 * world starting with an unset clock. The text cases need no world, as ParseUtc and FormatUtc are
 * static.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

using testkit::TestWorld;

constexpr UtcSeconds kMarch1Noon2027 = 1803902400;  // 2027-03-01T12:00:00Z

TEST(WallClock, ReadsTheDeviceClockUntilSet) {
    TestWorld world;
    const auto device = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The two clocks are read at different moments and count whole seconds, so a second may turn
    // over between the reads.
    EXPECT_NEAR(static_cast<double>(WallClock::Current().Now()), static_cast<double>(device), 2.0);
}

TEST(WallClock, StartedAtAnInstantRunsOnFromIt) {
    TestWorld world;
    WallClock& clock = WallClock::Current();
    clock.StartAt(kMarch1Noon2027);
    const UtcSeconds first = clock.Now();
    EXPECT_GE(first, kMarch1Noon2027);
    // The clock is running, so a slow run may read a little later than the start.
    EXPECT_LE(first, kMarch1Noon2027 + 2);
    clock.Advance(3600);
    EXPECT_GE(clock.Now(), first + 3600);
}

TEST(WallClock, StandsWhereATestPutsIt) {
    TestWorld world;
    WallClock& clock = WallClock::Current();
    clock.StandAt(kMarch1Noon2027);
    EXPECT_EQ(clock.Now(), kMarch1Noon2027);
    clock.Advance(-3 * 86400);
    // A standing clock moves only by Advance, backwards too: three days before is
    // 2027-02-26T12:00:00Z, to the second.
    EXPECT_EQ(clock.Now(), kMarch1Noon2027 - 3 * 86400);
}

TEST(WallClock, ParsesUtcInstants) {
    struct Case {
        const char* text;
        std::optional<UtcSeconds> expected;
    };
    const Case cases[] = {
        {"2027-03-01T12:00:00Z", kMarch1Noon2027},
        {"2027-03-01T12:00Z", kMarch1Noon2027},
        {"1970-01-01T00:00:00Z", 0},
        {"2028-02-29T23:59:59Z", 1835481599},
        {"2027-02-29T12:00:00Z", std::nullopt},  // not a leap year
        {"2027-03-01T24:00:00Z", std::nullopt},
        {"2027-03-01T12:00:00", std::nullopt},  // no zone: would be read in local time
        {"2027-03-01 12:00:00Z", std::nullopt},
        {"01/03/2027 12:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WallClock::ParseUtc(c.text), c.expected) << c.text;
}

TEST(WallClock, FormatsWhatItParses) {
    // 1835481599 is the last second of a leap day, where a wrong day count would show.
    for (UtcSeconds t : {UtcSeconds{0}, kMarch1Noon2027, UtcSeconds{1835481599}})
        EXPECT_EQ(WallClock::ParseUtc(WallClock::FormatUtc(t)), t) << WallClock::FormatUtc(t);
    EXPECT_EQ(WallClock::FormatUtc(kMarch1Noon2027), "2027-03-01T12:00:00Z");
}

}  // namespace
}  // namespace cabbie
