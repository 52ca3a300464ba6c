/*
 * Feeds argument lists straight to ParseAppOptions and checks the returned pair of options and
 * error text, without starting a game. An accepted command line leaves the error empty and fills
 * the options; a refused one is recognised by fragments of its message. Tables hold the refused
 * inputs, so a new rule usually needs just another row. The cases share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace cabbie {
namespace {

TEST(AppOptions, ParsesEveryOption) {
    // The values have to agree with each other as well as parse: level 25 lies in the 20 to 39
    // range of mode 1, and a screenshot is accepted because a run length is given too.
    const auto r = ParseAppOptions({"--headless", "--seconds", "2.5", "--frames", "30", "--seed",
                                    "7", "--data-dir", "/tmp/x", "--frame-time", "0.02", "--demo", "--city", "--record",
                                    "in.rec", "--replay", "old.rec", "--screenshot", "s.png", "--mode", "1", "--level", "25", "--autoplay"});
    // Stops here on a refused command line, so the optionals below are not dereferenced after a
    // failed parse.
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

TEST(AppOptions, DeviceOverridesComeRepeatedOrAsAList) {
    // Unlike --seconds, which is refused when given twice, --device accumulates: one pair from the
    // first use and three from the comma-separated second.
    const auto r = ParseAppOptions({"--device", "memory=2000", "--device", "platform=Android,keyboard=false,language=zh-Hant"});
    ASSERT_EQ(r.error, "");
    // Vector equality also compares order, so the pairs must come out in command-line order, with
    // their values still plain text.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"memory", "2000"}, {"platform", "Android"}, {"keyboard", "false"}, {"language", "zh-Hant"}};
    EXPECT_EQ(r.options.device, expected);
}

TEST(AppOptions, ABadDeviceOverrideIsRefusedWithItsReason) {
    // The reason is a fragment of the message, so its wording may change around it. In
    // "memory=2000," the trailing comma leaves an empty last item, which fails as a missing
    // key=value even though the first item is good.
    const struct {
        const char* value;
        const char* reason;
    } cases[] = {
        {"memory", "key=value"},       {"=2000", "key=value"},          {"memory=lots", "whole number"},
        {"memory_mb=-1", "whole number"}, {"memory=99999999999", "whole number"}, {"platform=Amiga", "platform"},
        {"keyboard=maybe", "true or false"}, {"colour=red", "unknown device key"}, {"memory=2000,", "key=value"},
    };
    for (const auto& c : cases) {
        const auto r = ParseAppOptions({"--device", c.value});
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.value << ": " << r.error;
    }
    // With nothing after it, the option has no value to split and must still give an error.
    EXPECT_NE(ParseAppOptions({"--device"}).error, "");
}

TEST(AppOptions, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Fragments in single quotes prove that the message repeats the rejected value. "nan" has its
    // own row because it can parse as a floating-point number and compares false with any bound,
    // so a plain "less than zero" check would let it through. An empty folder or file name counts
    // as a missing value.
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

// Each bad value gets an answer that says what is allowed, before anything starts.
TEST(AppOptions, LevelsModesAndValuesOutOfRangeSayWhatIsAllowed) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> mentions;
    };
    // The first rows pair a mode and a level that are each valid alone: level 5 exists, but in
    // mode 0, not in mode 1. "1.0" is refused although it equals 1, since a mode must be written
    // as an integer. A screenshot alone fails because it needs a run length.
    const Case cases[] = {
        {{"--mode", "1", "--level", "5"}, {"not a Job level", "20 to 39"}},
        {{"--mode", "0", "--level", "25"}, {"not a Career level", "0 to 19"}},
        {{"--mode", "9"}, {"'9'", "0 Career, 1 Job, 2 open world, 3 Free or 4 Stunt"}},
        {{"--mode", "-1"}, {"'-1'", "0 Career"}},
        {{"--mode", "one"}, {"'one'", "0 Career"}},
        {{"--mode", "1.0"}, {"'1.0'"}},
        {{"--mode"}, {"--mode needs"}},
        {{"--level", "-3"}, {"'-3'", "0 to 19 (Career) or 20 to 39 (Job)"}},
        {{"--level", "40"}, {"'40'", "20 to 39 (Job)"}},
        {{"--level", ""}, {"''"}},
        {{"--level"}, {"--level needs"}},
        {{"--mode", "3", "--level", "15"}, {"not a free ride", "0 to 14"}},
        {{"--mode", "2", "--level", "0"}, {"open world", "has no --level"}},
        {{"--mode", "4", "--level", "20"}, {"not a stunt course", "0 to 19"}},
        {{"--frames", "-5"}, {"'-5'", ">= 0"}},
        {{"--frame-time", "2"}, {"'2'", "(0, 1]"}},
        {{"--seed", "1e3"}, {"'1e3'", "whole number"}},
        {{"--seconds", "1", "--seconds", "2"}, {"--seconds is given twice"}},
        {{"--screenshot", "s.png"}, {"--seconds or --frames"}},
    };
    for (const auto& c : cases) {
        const auto r = ParseAppOptions(c.args);
        // An accepted bad input ends the whole test here, so later rows are not tried until it is
        // fixed.
        ASSERT_FALSE(r.error.empty()) << c.args[0];
        for (const char* m : c.mentions) EXPECT_NE(r.error.find(m), std::string::npos) << r.error;
    }
}

// Without --mode the level number picks it: 3 falls in 0 to 19 and gives mode 0, 25 falls in 20 to
// 39 and gives mode 1. The remaining lines check that the ends of the ranges are included.
TEST(AppOptions, ALoneLevelPlaysInTheModeItBelongsTo) {
    EXPECT_EQ(ParseAppOptions({"--level", "3"}).options.mode, 0);
    EXPECT_EQ(ParseAppOptions({"--level", "25"}).options.mode, 1);
    EXPECT_EQ(ParseAppOptions({"--mode", "1", "--level", "39"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "3"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "3", "--level", "0"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "3", "--level", "14"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "4", "--level", "0"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "4", "--level", "19"}).error, "");
    EXPECT_EQ(ParseAppOptions({"--mode", "2"}).error, "");  // known, but checked against the build at start
}

TEST(AppOptions, GarageTakesACarNumberFromZeroToNine) {
    EXPECT_EQ(ParseAppOptions({"--garage", "0"}).options.garage, 0);
    EXPECT_EQ(ParseAppOptions({"--garage", "9"}).options.garage, 9);
    // No option leaves the value empty, which keeps "not asked for" distinct from car 0.
    EXPECT_FALSE(ParseAppOptions({}).options.garage.has_value());
    for (const char* bad : {"10", "-1", "two", ""}) {
        const auto r = ParseAppOptions({"--garage", bad});
        EXPECT_NE(r.error.find("--garage needs a car number"), std::string::npos) << bad << ": " << r.error;
        // A refused number must not stay behind in the options, even for a caller that looks at
        // them despite the error.
        EXPECT_FALSE(r.options.garage.has_value());
    }
    EXPECT_NE(ParseAppOptions({"--garage"}).error.find("--garage needs"), std::string::npos);
}

}  // namespace
}  // namespace cabbie
