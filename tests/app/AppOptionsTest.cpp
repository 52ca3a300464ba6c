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

TEST(AppOptions, DeviceOverridesComeRepeatedOrAsAList) {
    const auto r = ParseAppOptions({"--device", "memory=2000", "--device", "platform=Android,keyboard=false,language=zh-Hant"});
    ASSERT_EQ(r.error, "");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"memory", "2000"}, {"platform", "Android"}, {"keyboard", "false"}, {"language", "zh-Hant"}};
    EXPECT_EQ(r.options.device, expected);
}

TEST(AppOptions, ABadDeviceOverrideIsRefusedWithItsReason) {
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
    EXPECT_NE(ParseAppOptions({"--device"}).error, "");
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

}  // namespace
}  // namespace cabbie
