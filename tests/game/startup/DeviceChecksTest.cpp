// The once-per-installation advert check and the post-processing switch of weak devices, as
// the device profile drives them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/PlayservicesChecker.h"
#include "game/startup/PostEffectDisableOnLow.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// Stored preference values, in the order in which the expected triples below are written.
struct Outcome {
    int services, exceptional, checked;
};

// One launch on `device`: the checker starts and the world runs past its half second.
Outcome Launch(testkit::TestWorld& world, const DeviceProfile& device) {
    // The module is added once per world. Later launches swap its profile and keep the store,
    // which is how a second launch differs from a new installation.
    if (ActiveDevice* active = world.engine().Module<ActiveDevice>())
        active->profile = device;  // the next launch of the same installation
    else
        world.engine().AddModule<ActiveDevice>(device);
    auto& checker = GameObject::Create("Checker").AddComponent<PlayservicesChecker>();
    // Lower case here, while the cases pass "SM-A105FN": the match ignores case and counts equal
    // characters at equal positions, needing at least four.
    checker.deviceModel = {"sm-a105f", "redmi 9a"};
    world.Run(0.6);
    return {Prefs::GetInt(PrefKeys::PServicesDB), Prefs::GetInt(PrefKeys::ExceptionalDevice),
            Prefs::GetInt(PrefKeys::CheckOnceDB1)};
}

// The default model agrees with "redmi 9a" in two positions, the space and the last a, and with
// "sm-a105f" in none, so rows that omit the model stay unlisted.
DeviceProfile Phone(bool store, const char* os, int mb, const char* model = "Pixel 4a") {
    DeviceProfile p;
    p.storeServices = store;
    p.operatingSystem = os;
    p.memoryMb = mb;
    p.model = model;
    p.platform = RuntimePlatform::Android;
    return p;
}

// Pairs of rows sit on both sides of a limit: at API 27, 1024 MB stores 1 for services and 1025
// stores 0; at API 30, 4500 MB still marks a listed model and 4501 does not. In the last two rows
// no level can be read, so nothing is decided, not even for the phone without store services.
TEST(PlayservicesChecker, DecidesAdvertsAndProblemModelsFromStoreApiAndMemory) {
    const struct {
        const char* name;
        DeviceProfile device;
        Outcome expected;
    } cases[] = {
        {"API 27 at 1024 MB", Phone(true, "Android OS 8.1.0 / API-27 (OPM1)", 1024), {1, 0, 1}},
        {"API 27 at 1025 MB", Phone(true, "Android OS 8.1.0 / API-27 (OPM1)", 1025), {0, 0, 1}},
        {"API 30 at 4500 MB, a listed model", Phone(true, "Android OS 11 / API-30 (RP1A)", 4500, "SM-A105FN"), {0, 1, 1}},
        {"API 30 at 4501 MB, a listed model", Phone(true, "Android OS 11 / API-30 (RP1A)", 4501, "SM-A105FN"), {0, 0, 1}},
        // "redmi 9c" shares seven positions with "redmi 9a"; "rxdxi" shares only three with it.
        {"exactly 3 same-position characters", Phone(true, "Android OS 11 / API-30", 3000, "rxdxi"), {0, 0, 1}},
        {"4 same-position characters", Phone(true, "Android OS 11 / API-30", 3000, "rxdmi"), {0, 1, 1}},
        {"an empty model", Phone(true, "Android OS 11 / API-30", 3000, ""), {0, 0, 1}},
        {"no store services", Phone(false, "Android OS 11 / API-30", 8000), {1, 0, 1}},
        {"no level after the dash", Phone(true, "Linux 6.1.0-x86", 8000), {0, 0, 0}},
        {"no dash at all", Phone(false, "Linux", 8000), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A new world per row, as a decision left in the store would stop the next row from
        // deciding.
        testkit::TestWorld world;
        const Outcome got = Launch(world, c.device);
        EXPECT_EQ(got.services, c.expected.services) << c.name;
        EXPECT_EQ(got.exceptional, c.expected.exceptional) << c.name;
        EXPECT_EQ(got.checked, c.expected.checked) << c.name;
    }
}

// A desktop's description is its kernel's: its numbers never decide the adverts.
TEST(PlayservicesChecker, LeavesOtherPlatformsAsStored) {
    // The characters after the first dash, "13-", would read as level 13, and a phone without
    // store services would store 1; the platform is what keeps both values at 0.
    DeviceProfile desktop = Phone(false, "Linux 6.1.0-13-amd64 x86_64", 16000, "PC");
    desktop.platform = RuntimePlatform::LinuxPlayer;
    testkit::TestWorld world;
    const Outcome got = Launch(world, desktop);
    EXPECT_EQ(got.services, 0);
    EXPECT_EQ(got.checked, 0);
}

TEST(PlayservicesChecker, DecidesOnceAndIsTriedAgainWhenItCouldNotReadTheLevel) {
    testkit::TestWorld world;
    EXPECT_EQ(Launch(world, Phone(true, "Android", 1024)).checked, 0) << "unreadable: no decision";
    EXPECT_EQ(Launch(world, Phone(true, "Android OS / API-27", 1024)).services, 1) << "tried again, decided";
    // Decided: a later launch on other facts changes nothing.
    EXPECT_EQ(Launch(world, Phone(false, "Android OS / API-29", 8000)).services, 1);
    // A fresh decision for a phone without store services would store 1, so setting 0 first shows
    // that the checker does not decide again.
    Prefs::SetInt(PrefKeys::PServicesDB, 0);
    EXPECT_EQ(Launch(world, Phone(false, "Android OS / API-29", 8000)).services, 0);
}

// Reading stops at the first character that is no digit: "x-1234" gives 123 from "123", and
// "a-7-8" gives 7 from "7-8".
TEST(PlayservicesChecker, ReadsTheThreeCharactersAfterTheFirstDash) {
    EXPECT_EQ(PlayservicesChecker::ApiLevelOf("Android OS 10 / API-29 (QKQ1)"), 29);
    EXPECT_EQ(PlayservicesChecker::ApiLevelOf("x-1234"), 123);
    EXPECT_EQ(PlayservicesChecker::ApiLevelOf("a-7-8"), 7);
    EXPECT_EQ(PlayservicesChecker::ApiLevelOf("trailing-"), std::nullopt);
    EXPECT_EQ(PlayservicesChecker::ApiLevelOf("no level"), std::nullopt);
}

TEST(PostEffectDisableOnLow, SwitchesThePassOffBelow3500Mb) {
    for (const auto& [mb, kept] : {std::pair{3499, false}, {3500, true}, {8000, true}}) {
        testkit::TestWorld world;
        DeviceProfile device;
        device.memoryMb = mb;
        world.engine().AddModule<ActiveDevice>(device);
        QualitySettings& q = QualitySettings::Current();
        // Both start on in each row, so a false afterwards comes from the component and a true
        // shows that it left them alone.
        q.postProcessing = q.bloom = true;
        GameObject::Create("Camera").AddComponent<PostEffectDisableOnLow>();
        world.Frame();
        EXPECT_EQ(q.postProcessing, kept) << mb;
        EXPECT_EQ(q.bloom, kept) << mb;
    }
}

}  // namespace
}  // namespace cabbie::startup
