#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace cabbie {
namespace {

TEST(AppOptions, ParsesEveryOption) {
    const auto r = ParseAppOptions({"--headless", "--seconds", "2.5", "--frames", "30", "--seed",
                                    "7", "--data-dir", "/tmp/x", "--frame-time", "0.02", "--demo", "--city", "--record",
                                    "in.rec", "--replay", "old.rec", "--screenshot", "s.png", "--mode", "1", "--level", "25", "--autoplay"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(*r.options.frames, 30);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(r.options.frameTime, 0.02);
    EXPECT_TRUE(r.options.demo);
    EXPECT_TRUE(r.options.city);
    EXPECT_EQ(r.options.record, "in.rec");
    EXPECT_EQ(r.options.replay, "old.rec");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.mode, 1);
    EXPECT_EQ(r.options.level, 25);
    EXPECT_TRUE(r.options.autoplay);
}

TEST(AppOptions, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs"},
        {{"--seconds", "ten"}, "'ten'"},
        {{"--seconds", "-1"}, "'-1'"},
        {{"--seconds", "nan"}, "'nan'"},
        {{"--frames", "1.5"}, "'1.5'"},
        {{"--seed", "-3"}, "'-3'"},
        {{"--frame-time", "0"}, "'0'"},
        {{"--data-dir", ""}, "--data-dir needs"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--replay"}, "--replay needs"},
        {{"--mode", "7"}, "'7'"},
        {{"--level", "40"}, "'40'"},
        {{"--record", ""}, "--record needs"},
    };
    for (const auto& c : cases) {
        const auto r = ParseAppOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(AppOptions, GarageTakesACarNumberFromZeroToNine) {
    EXPECT_EQ(ParseAppOptions({"--garage", "0"}).options.garage, 0);
    EXPECT_EQ(ParseAppOptions({"--garage", "9"}).options.garage, 9);
    EXPECT_FALSE(ParseAppOptions({}).options.garage.has_value());
    for (const char* bad : {"10", "-1", "two", ""}) {
        const auto r = ParseAppOptions({"--garage", bad});
        EXPECT_NE(r.error.find("--garage needs a car number"), std::string::npos) << bad << ": " << r.error;
        EXPECT_FALSE(r.options.garage.has_value());
    }
    EXPECT_NE(ParseAppOptions({"--garage"}).error.find("--garage needs"), std::string::npos);
}

}  // namespace
}  // namespace cabbie
