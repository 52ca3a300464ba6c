/*
 * Sends analytics events through the static eventMessage call and checks what the service module
 * keeps. One test reads the events back from a file of JSON lines, the other looks at the
 * service's bounded list in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/services/AnalyticsService.h"
#include "game/services/CustomAnalytics.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

TEST(CustomAnalytics, SpacesBecomeUnderscoresAndTallyhubDropsEverything) {
    testkit::TempDir dir;
    {
        // The inner block ends the world, and the service with it, before the file is opened for
        // reading.
        testkit::TestWorld w;
        auto& service = w.engine().AddModule<AnalyticsService>(dir / "analytics.jsonl");
        CustomAnalytics::eventMessage("CareerMode_Start_Level_1");
        CustomAnalytics::eventMessage("Menu Start now");
        Prefs::SetInt("TallyhubDB", 1);
        CustomAnalytics::eventMessage("Menu_End");
        Prefs::SetInt("TallyhubDB", 2);  // anything but 0 drops
        CustomAnalytics::eventMessage("Menu_End");
        Prefs::SetInt("TallyhubDB", 0);
        CustomAnalytics::eventMessage("OpenWorld_End");
        // Five messages were sent and the two under a nonzero flag were dropped, so they are not
        // counted either.
        EXPECT_EQ(service.count(), 3u);
    }
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("time"));
        events.push_back(j.at("event").get<std::string>());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"CareerMode_Start_Level_1", "Menu_Start_now", "OpenWorld_End"}));
}

TEST(CustomAnalytics, WithoutAFileEventsAreKeptInTheRecentList) {
    testkit::TestWorld w;
    for (int i = 0; i < 70; ++i) CustomAnalytics::eventMessage("E" + std::to_string(i));
    const auto& s = *w.engine().Module<AnalyticsService>();
    EXPECT_EQ(s.count(), 70u);
    ASSERT_EQ(s.recent().size(), AnalyticsService::kRecent);
    // The total counts all 70, but the list keeps the newest 64, E6 to E69, so the six oldest have
    // gone.
    EXPECT_EQ(s.recent().front(), "E6");
    EXPECT_EQ(s.recent().back(), "E69");
}

}  // namespace
}  // namespace cabbie
