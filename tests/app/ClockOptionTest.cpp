/*
 * Checks that --clock turns a UTC date and time into seconds since 1970, and refuses other forms.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace cabbie {
namespace {

TEST(ClockOption, StartsTheClockAtTheGivenUtcInstant) {
    const auto r = ParseAppOptions({"--clock", "2027-03-01T12:00:00Z", "--headless"});
    ASSERT_EQ(r.error, "");
    // 20878 days of 86400 s up to 1 March 2027, plus 43200 s to noon.
    EXPECT_EQ(r.options.clock, 1803902400);
    EXPECT_TRUE(r.options.headless);
    EXPECT_FALSE(ParseAppOptions({}).options.clock.has_value());
}

TEST(ClockOption, RefusesAnythingButAUtcDateAndTime) {
    // Month 13 has the right shape but no such date.
    for (const char* bad : {"2027-03-01", "tomorrow", "2027-13-01T12:00:00Z", "2027-03-01T12:00:00+01:00"}) {
        const auto r = ParseAppOptions({"--clock", bad});
        EXPECT_NE(r.error.find(std::string("'") + bad + "'"), std::string::npos) << r.error;
    }
    EXPECT_NE(ParseAppOptions({"--clock"}).error.find("--clock needs"), std::string::npos);
}

}  // namespace
}  // namespace cabbie
